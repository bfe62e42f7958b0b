<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>Barcode</name>
    <message>
        <source>Barcode must be numeric</source>
        <translation>Le code-barres doit être numérique</translation>
    </message>
    <message>
        <source>Barcode: symbol too wide (%1 dots)</source>
        <translation>Code-barres : le symbole est trop large (%1 points)</translation>
    </message>
    <message>
        <source>Barcode: %1 cannot encode the character "%2" at position %3</source>
        <translation>Code-barres : %1 ne peut pas coder le caractère « %2 » en position %3</translation>
    </message>
    <message>
        <source>Barcode: %1 cannot encode the character with code %2 at position %3</source>
        <translation>Code-barres : %1 ne peut pas coder le caractère de code %2 en position %3</translation>
    </message>
    <message>
        <source>Barcode: %1</source>
        <translation>Code-barres : %1</translation>
    </message>
    <message>
        <source>Barcode: symbol too large to draw</source>
        <translation>Code-barres : le symbole est trop grand pour être dessiné</translation>
    </message>
    <message>
        <source>%1 check digit of the element (%2) %3 is wrong: the last digit should be %4 ("Add checksum" computes it for the element given without it)</source>
        <translation>La clé de contrôle %1 de l'élément (%2) %3 est fausse : le dernier chiffre devrait être %4 (« Ajouter la clé de contrôle » la calcule pour l'élément donné sans elle)</translation>
    </message>
    <message>
        <source>%1 check digit of %2 is wrong: the last digit should be %3 ("Add checksum" computes it)</source>
        <translation>La clé de contrôle %1 de %2 est fausse : le dernier chiffre devrait être %3 (« Ajouter la clé de contrôle » la calcule)</translation>
    </message>
    <message>
        <source>QR Code: the text is not a GS1 Digital Link address: %1</source>
        <translation>QR Code : le texte n'est pas une adresse GS1 Digital Link : %1</translation>
    </message>
    <message>
        <source>the check digit of (%1) %2 is %3, it should be %4</source>
        <translation>la clé de contrôle de (%1) %2 est %3, elle devrait être %4</translation>
    </message>
    <message>
        <source>(%1) takes %2 digits, not "%3"</source>
        <translation>(%1) prend %2 chiffres, pas « %3 »</translation>
    </message>
    <message>
        <source>(%1) takes 1 to %2 characters, not "%3"</source>
        <translation>(%1) prend 1 à %2 caractères, pas « %3 »</translation>
    </message>
    <message>
        <source>(%1) cannot hold the character "%2" (in "%3")</source>
        <translation>(%1) ne peut pas contenir le caractère « %2 » (dans « %3 »)</translation>
    </message>
    <message>
        <source>"%1" is not an application identifier of 2 to 4 digits</source>
        <translation>« %1 » n'est pas un identifiant d'application de 2 à 4 chiffres</translation>
    </message>
    <message>
        <source>(%1) begins with 13 digits, not "%2"</source>
        <translation>(%1) commence par 13 chiffres, pas « %2 »</translation>
    </message>
    <message>
        <source>(%1) %2 is not a date YYMMDD</source>
        <translation>(%1) %2 n'est pas une date AAMMJJ</translation>
    </message>
    <message>
        <source>it does not begin with https:// or http://</source>
        <translation>elle ne commence pas par https:// ou http://</translation>
    </message>
    <message>
        <source>it names no domain and path</source>
        <translation>elle ne nomme ni domaine ni chemin</translation>
    </message>
    <message>
        <source>its path names no primary key such as /01/ and a GTIN</source>
        <translation>son chemin ne nomme pas de clé primaire comme /01/ et un GTIN</translation>
    </message>
    <message>
        <source>the path ends with "%1" without its value</source>
        <translation>le chemin se termine par « %1 » sans sa valeur</translation>
    </message>
    <message>
        <source>%1 cannot encode the character "%2" at position %3</source>
        <translation>%1 ne peut pas coder le caractère « %2 » en position %3</translation>
    </message>
    <message>
        <source>%1 cannot encode the character with code %2 at position %3</source>
        <translation>%1 ne peut pas coder le caractère de code %2 en position %3</translation>
    </message>
    <message>
        <source>%1 cannot encode the text at position %2: %3</source>
        <translation>%1 ne peut pas coder le texte en position %2 : %3</translation>
    </message>
    <message>
        <source>the text must begin with an application identifier in brackets, such as (01)</source>
        <translation>le texte doit commencer par un identifiant d'application entre parenthèses, comme (01)</translation>
    </message>
    <message>
        <source>the bracket is not closed</source>
        <translation>la parenthèse n'est pas fermée</translation>
    </message>
    <message>
        <source>"(%1)" is not an application identifier of 2 to 4 digits</source>
        <translation>« (%1) » n'est pas un identifiant d'application de 2 à 4 chiffres</translation>
    </message>
    <message>
        <source>the element (%1) has no data</source>
        <translation>l'élément (%1) n'a pas de données</translation>
    </message>
    <message>
        <source>the bracket has no opening bracket</source>
        <translation>la parenthèse fermante n'a pas de parenthèse ouvrante</translation>
    </message>
    <message>
        <source>%1 in the element %2</source>
        <translation>%1 dans l'élément %2</translation>
    </message>
    <message>
        <source>the check digit is %1, it should be %2</source>
        <translation>la clé de contrôle est %1, elle devrait être %2</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters; the text has %3</source>
        <translation>%1 accepte au plus %2 caractères ; le texte en a %3</translation>
    </message>
    <message>
        <source>%1: the text is too long for the largest symbol (%2 characters)</source>
        <translation>%1 : le texte est trop long pour le plus grand symbole (%2 caractères)</translation>
    </message>
    <message>
        <source>%1 cannot encode the text: %2</source>
        <translation>%1 ne peut pas coder le texte : %2</translation>
    </message>
    <message>
        <source>%1 cannot encode an empty text</source>
        <translation>%1 ne peut pas coder un texte vide</translation>
    </message>
    <message>
        <source>not enough memory to encode a %1 symbol</source>
        <translation>pas assez de mémoire pour coder un symbole %1</translation>
    </message>
    <message>
        <source>%1 cannot encode the text</source>
        <translation>%1 ne peut pas coder le texte</translation>
    </message>
    <message>
        <source>%1 has no options ("%2" given)</source>
        <translation>%1 n'a pas d'options (« %2 » donnée)</translation>
    </message>
    <message>
        <source>%1 has no option "%2"; its options are: %3</source>
        <translation>%1 n'a pas d'option « %2 » ; ses options sont : %3</translation>
    </message>
    <message>
        <source>%1: "%2" is not a value of the option %3; it takes %4</source>
        <translation>%1 : « %2 » n'est pas une valeur de l'option %3 ; elle accepte %4</translation>
    </message>
    <message>
        <source>"%1" is not an option of the form NAME=VALUE, such as ecc=H</source>
        <translation>« %1 » n'est pas une option de la forme NOM=VALEUR, comme ecc=H</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Pas assez de mémoire pour une image de %1 × %2 points</translation>
    </message>
    <message>
        <source>Choose a printer before printing the calibration page</source>
        <translation>Choisissez une imprimante avant d'imprimer la page de calibrage</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>it names no file; the line is left out</source>
        <translation>elle ne nomme aucun fichier ; la ligne est ignorée</translation>
    </message>
    <message>
        <source>the file "%1" is a link to nothing; the line is left out</source>
        <translation>le fichier « %1 » est un lien qui ne mène nulle part ; la ligne est ignorée</translation>
    </message>
    <message>
        <source>the file "%1" does not exist; the line is left out</source>
        <translation>le fichier « %1 » n'existe pas ; la ligne est ignorée</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a file; the line is left out</source>
        <translation>« %1 » est un dossier, pas un fichier ; la ligne est ignorée</translation>
    </message>
    <message>
        <source>line %1, "%2": %3</source>
        <translation>ligne %1, « %2 » : %3</translation>
    </message>
    <message>
        <source>line %1, "%2": "%3" is not a whole number from -2147483648 to 2147483647; %4 is taken</source>
        <translation>ligne %1, « %2 » : « %3 » n'est pas un nombre entier de -2147483648 à 2147483647 ; %4 est pris</translation>
    </message>
    <message>
        <source>%1 is outside the whole numbers from -2147483648 to 2147483647, so the sequence runs over letters</source>
        <translation>%1 est hors des nombres entiers de -2147483648 à 2147483647 : la suite porte donc sur des lettres</translation>
    </message>
    <message>
        <source>%1 is outside the whole numbers from -2147483648 to 2147483647, so the random values are letters</source>
        <translation>%1 est hors des nombres entiers de -2147483648 à 2147483647 : les valeurs aléatoires sont donc des lettres</translation>
    </message>
    <message>
        <source>"%1" is not a command; the line is left out</source>
        <translation>« %1 » n'est pas une commande ; la ligne est ignorée</translation>
    </message>
    <message>
        <source>the number of codes "%1" is not a whole number from 0 to 2147483647; 1 is taken</source>
        <translation>le nombre de codes « %1 » n'est pas un nombre entier de 0 à 2147483647 ; 1 est pris</translation>
    </message>
    <message>
        <source>Cannot generate %1 codes: at most %2 codes can be generated in one run.</source>
        <translation>Impossible de générer %1 codes : au plus %2 codes peuvent être générés en une fois.</translation>
    </message>
    <message>
        <source>Cannot insert %1 blank labels: at most %2 blank labels can be inserted in one run.</source>
        <translation>Impossible d'insérer %1 étiquettes vides : au plus %2 étiquettes vides peuvent être insérées en une fois.</translation>
    </message>
    <message>
        <source>Cannot generate these codes: together they would be longer than %1 characters, the most one run can make. Nothing was added.</source>
        <translation>Impossible de générer ces codes : ensemble, ils dépasseraient %1 caractères, le maximum d'une génération. Rien n'a été ajouté.</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>Generates a cyclic sequence of numbers or letters.</source>
        <translation>Génère une suite cyclique de nombres ou de lettres.</translation>
    </message>
    <message>
        <source> The letters are inserted in uppercase.</source>
        <translation> Les lettres sont insérées en majuscules.</translation>
    </message>
    <message>
        <source>  Examples:</source>
        <translation>  Exemples :</translation>
    </message>
    <message>
        <source>   Sequence of numbers from 000 to 999</source>
        <translation>   Suite de nombres de 000 à 999</translation>
    </message>
    <message>
        <source>   Sequence from 00 to 99, step by 2, each one repeated 3 times</source>
        <translation>   Suite de 00 à 99, par pas de 2, chaque valeur répétée 3 fois</translation>
    </message>
    <message>
        <source>   Decreasing sequence of numbers from 50 to 45</source>
        <translation>   Suite décroissante de nombres de 50 à 45</translation>
    </message>
    <message>
        <source>   Sequence of letters from aa to cc, each one repeated 2 times</source>
        <translation>   Suite de lettres de aa à cc, chaque valeur répétée 2 fois</translation>
    </message>
    <message>
        <source>   Decreasing sequence from zzz to aaa, step by -2</source>
        <translation>   Suite décroissante de zzz à aaa, par pas de -2</translation>
    </message>
    <message>
        <source>Inserts a constant datum.</source>
        <translation>Insère une donnée constante.</translation>
    </message>
    <message>
        <source>   The datum "A3" is inserted without quotes</source>
        <translation>   La donnée "A3" est insérée sans les guillemets</translation>
    </message>
    <message>
        <source>   The datum " 1 2 " is inserted preserving blank spaces</source>
        <translation>   La donnée " 1 2 " est insérée avec ses espaces</translation>
    </message>
    <message>
        <source>Generates random numbers and letters.</source>
        <translation>Génère des nombres et des lettres aléatoires.</translation>
    </message>
    <message>
        <source>   Random number from 00 to 99, each one repeated 3 times</source>
        <translation>   Nombre aléatoire de 00 à 99, chacun répété 3 fois</translation>
    </message>
    <message>
        <source>   e.g.: 44, 44, 44, 05, 05, 05, 23, 23, 23...</source>
        <translation>   p. ex. : 44, 44, 44, 05, 05, 05, 23, 23, 23...</translation>
    </message>
    <message>
        <source>   Random number from 100 to 999</source>
        <translation>   Nombre aléatoire de 100 à 999</translation>
    </message>
    <message>
        <source>   e.g.: 876, 192, 342, 724, 763, 247, 982, 455...</source>
        <translation>   p. ex. : 876, 192, 342, 724, 763, 247, 982, 455...</translation>
    </message>
    <message>
        <source>   Random letters from AA to ZZ, each one repeated 2 times</source>
        <translation>   Lettres aléatoires de AA à ZZ, chacune répétée 2 fois</translation>
    </message>
    <message>
        <source>   e.g.: SW, SW, UY, UY, KA, KA, GV, GV, CM, CM...</source>
        <translation>   p. ex. : SW, SW, UY, UY, KA, KA, GV, GV, CM, CM...</translation>
    </message>
    <message>
        <source>   Three random digits or letters from 0 to F (0-9 and A-F)</source>
        <translation>   Trois chiffres ou lettres aléatoires de 0 à F (0-9 et A-F)</translation>
    </message>
    <message>
        <source>   e.g.: F2A, 45C, 2AB, E94, 0D7, 34B, EDF...</source>
        <translation>   p. ex. : F2A, 45C, 2AB, E94, 0D7, 34B, EDF...</translation>
    </message>
    <message>
        <source>Inserts the current date and time using a specific format.</source>
        <translation>Insère la date et l'heure actuelles dans un format donné.</translation>
    </message>
    <message>
        <source>  Examples (for 04:01:07.914 p.m. aug 17, 2011):</source>
        <translation>  Exemples (pour le 17 août 2011 à 16:01:07,914) :</translation>
    </message>
    <message>
        <source>   Results e.g.: 160107 110817</source>
        <translation>   Donne p. ex. : 160107 110817</translation>
    </message>
    <message>
        <source>   Results e.g.: 1617 11817</source>
        <translation>   Donne p. ex. : 1617 11817</translation>
    </message>
    <message>
        <source>   Results e.g.: 040107914 pm Wed 17 Aug 2011</source>
        <translation>   Donne p. ex. : 040107914 pm Wed 17 Aug 2011</translation>
    </message>
    <message>
        <source>Inserts data from text file, one per line.</source>
        <translation>Insère des données d'un fichier texte, une par ligne.</translation>
    </message>
    <message>
        <source> The data is inserted without any additional processing.</source>
        <translation> Les données sont insérées sans autre traitement.</translation>
    </message>
    <message>
        <source>   Each value repeated 2 times</source>
        <translation>   Chaque valeur répétée 2 fois</translation>
    </message>
    <message>
        <source>   e.g.: 00DAW001, 00DAW001, 00DAW002, 00DAW002...</source>
        <translation>   p. ex. : 00DAW001, 00DAW001, 00DAW002, 00DAW002...</translation>
    </message>
    <message>
        <source>Inserts data from CSV file.</source>
        <translation>Insère des données d'un fichier CSV.</translation>
    </message>
    <message>
        <source> The column parameter starts with 1.</source>
        <translation> Les colonnes sont numérotées à partir de 1.</translation>
    </message>
    <message>
        <source>   Semicolon-delimited CSV file.</source>
        <translation>   Fichier CSV séparé par des points-virgules.</translation>
    </message>
    <message>
        <source>   Values are extracted from column 3, each one repeated 2 times.</source>
        <translation>   Les valeurs sont lues dans la colonne 3, chacune répétée 2 fois.</translation>
    </message>
    <message>
        <source>   e.g.: Content in the CSV file:</source>
        <translation>   p. ex. : contenu du fichier CSV :</translation>
    </message>
    <message>
        <source>           Result:</source>
        <translation>           Résultat :</translation>
    </message>
    <message>
        <source>   Comma-delimited CSV file</source>
        <translation>   Fichier CSV séparé par des virgules</translation>
    </message>
    <message>
        <source>   TAB-delimited CSV file (default)</source>
        <translation>   Fichier CSV séparé par des tabulations (par défaut)</translation>
    </message>
    <message>
        <source>Inserts blank labels after every certain number of codes.</source>
        <translation>Insère des étiquettes vides après un certain nombre de codes.</translation>
    </message>
    <message>
        <source>  Example:</source>
        <translation>  Exemple :</translation>
    </message>
    <message>
        <source>   Inserts 2 blank codes every 5 codes.</source>
        <translation>   Insère 2 codes vides tous les 5 codes.</translation>
    </message>
    <message>
        <source>Indicates how many codes will be generated.</source>
        <translation>Indique combien de codes seront générés.</translation>
    </message>
    <message>
        <source> This command overrides any value in the text box (Number).</source>
        <translation> Cette commande remplace la valeur de la zone de texte (Nombre).</translation>
    </message>
    <message>
        <source>d: Displays the day (1-31).</source>
        <translation>d : affiche le jour (1-31).</translation>
    </message>
    <message>
        <source>dd: Displays the day (01-31).</source>
        <translation>dd : affiche le jour (01-31).</translation>
    </message>
    <message>
        <source>ddd: Displays the day as an abbreviation (Sun-Sat).</source>
        <translation>ddd : affiche le jour de la semaine abrégé (Sun-Sat).</translation>
    </message>
    <message>
        <source>dddd: Displays the day as a full name (Sunday-Saturday).</source>
        <translation>dddd : affiche le jour de la semaine en entier (Sunday-Saturday).</translation>
    </message>
    <message>
        <source>m: Displays the month as a number without a leading zero (1-12).</source>
        <translation>m : affiche le mois en nombre sans zéro initial (1-12).</translation>
    </message>
    <message>
        <source>mm: Displays the month as a number with a leading zero (01-12).</source>
        <translation>mm : affiche le mois en nombre avec zéro initial (01-12).</translation>
    </message>
    <message>
        <source>mmm: Displays the month as an abbreviation (Jan-Dec).</source>
        <translation>mmm : affiche le mois abrégé (Jan-Dec).</translation>
    </message>
    <message>
        <source>mmmm: Displays the month as a full name (January-December).</source>
        <translation>mmmm : affiche le mois en entier (January-December).</translation>
    </message>
    <message>
        <source>yy: Displays the year as a two-digit number (00-99).</source>
        <translation>yy : affiche l'année sur deux chiffres (00-99).</translation>
    </message>
    <message>
        <source>yyyy: Displays the year as a four-digit number (0000-9999).</source>
        <translation>yyyy : affiche l'année sur quatre chiffres (0000-9999).</translation>
    </message>
    <message>
        <source>h: Displays the hour without a leading zero (0-23).</source>
        <translation>h : affiche l'heure sans zéro initial (0-23).</translation>
    </message>
    <message>
        <source>hh: Displays the hour with a leading zero (00-23).</source>
        <translation>hh : affiche l'heure avec zéro initial (00-23).</translation>
    </message>
    <message>
        <source>n: Displays the minute without a leading zero (0-59).</source>
        <translation>n : affiche la minute sans zéro initial (0-59).</translation>
    </message>
    <message>
        <source>nn: Displays the minute with a leading zero (00-59).</source>
        <translation>nn : affiche la minute avec zéro initial (00-59).</translation>
    </message>
    <message>
        <source>s: Displays the second without a leading zero (0-59).</source>
        <translation>s : affiche la seconde sans zéro initial (0-59).</translation>
    </message>
    <message>
        <source>ss: Displays the second with a leading zero (00-59).</source>
        <translation>ss : affiche la seconde avec zéro initial (00-59).</translation>
    </message>
    <message>
        <source>z: Displays the millisecond without a leading zero (0-999).</source>
        <translation>z : affiche la milliseconde sans zéros initiaux (0-999).</translation>
    </message>
    <message>
        <source>zzz: Displays the millisecond with a leading zero (000-999).</source>
        <translation>zzz : affiche la milliseconde avec zéros initiaux (000-999).</translation>
    </message>
    <message>
        <source>am/pm: Uses the 12-hour format, and displays 'am' or 'pm'.</source>
        <translation>am/pm : utilise le format 12 heures et affiche « am » ou « pm ».</translation>
    </message>
    <message>
        <source>a/p: Uses the 12-hour format, and displays 'a' or 'p'.</source>
        <translation>a/p : utilise le format 12 heures et affiche « a » ou « p ».</translation>
    </message>
    <message>
        <source>ampm: Uses the 12-hour format, and displays the default AM/PM indicator.</source>
        <translation>ampm : utilise le format 12 heures et affiche l'indicateur AM/PM habituel.</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>a list</source>
        <translation>une liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 n'est pas un texte</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 n'est ni true ni false</translation>
    </message>
    <message>
        <source>%1 is not a list of texts</source>
        <translation>%1 n'est pas une liste de textes</translation>
    </message>
    <message>
        <source>entry %1 (%2) is not a text</source>
        <translation>l'entrée %1 (%2) n'est pas un texte</translation>
    </message>
    <message>
        <source>%1 is not a length</source>
        <translation>%1 n'est pas une longueur</translation>
    </message>
    <message>
        <source>%1 is not a length above 0 and up to %2 %3</source>
        <translation>%1 n'est pas une longueur supérieure à 0 et d'au plus %2 %3</translation>
    </message>
    <message>
        <source>%1 is not a length within ± %2 %3</source>
        <translation>%1 n'est pas une longueur comprise dans ± %2 %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from 1 to %2</source>
        <translation>%1 n'est pas un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>%1 is not a colour of the form #RRGGBB</source>
        <translation>%1 n'est pas une couleur de la forme #RRGGBB</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 n'est aucun de %2</translation>
    </message>
    <message>
        <source>%1 is not a symbology of the list (for example "Code 128B")</source>
        <translation>%1 n'est pas une symbologie de la liste (par exemple « Code 128B »)</translation>
    </message>
    <message>
        <source>%1 is not a set of options such as {"ecc": "H"}</source>
        <translation>%1 n'est pas un ensemble d'options comme {"ecc": "H"}</translation>
    </message>
    <message>
        <source>the value of "%1" (%2) is not a text</source>
        <translation>la valeur de « %1 » (%2) n'est pas un texte</translation>
    </message>
    <message>
        <source>%1 is not a list of text lines</source>
        <translation>%1 n'est pas une liste de lignes de texte</translation>
    </message>
    <message>
        <source>%1 text lines are more than the %2 a label has</source>
        <translation>%1 lignes de texte, c'est plus que les %2 d'une étiquette</translation>
    </message>
    <message>
        <source>text line %1: %2</source>
        <translation>ligne de texte %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a text line</source>
        <translation>%1 n'est pas une ligne de texte</translation>
    </message>
    <message>
        <source>its template is not a text</source>
        <translation>son modèle n'est pas un texte</translation>
    </message>
    <message>
        <source>its size %1 is not a size from 6 to 72 points</source>
        <translation>sa taille %1 n'est pas une taille de 6 à 72 points</translation>
    </message>
    <message>
        <source>"bold" is %1, neither true nor false</source>
        <translation>« bold » vaut %1, ni true ni false</translation>
    </message>
    <message>
        <source>"%1" is %2, none of %3, %4, %5</source>
        <translation>« %1 » vaut %2, aucun de %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 is not a resolution of the form 600x600</source>
        <translation>%1 n'est pas une résolution de la forme 600x600</translation>
    </message>
    <message>
        <source>%1 is not a number of copies from 1 to 9999</source>
        <translation>%1 n'est pas un nombre de copies de 1 à 9999</translation>
    </message>
    <message>
        <source>%1 is not a font name</source>
        <translation>%1 n'est pas un nom de police</translation>
    </message>
    <message>
        <source>%1 is not a font size from 1 to %2 pixels</source>
        <translation>%1 n'est pas une taille de police de 1 à %2 pixels</translation>
    </message>
    <message>
        <source>%1 is not a font size from 1 to %2 points</source>
        <translation>%1 n'est pas une taille de police de 1 à %2 points</translation>
    </message>
    <message>
        <source>%1 is none of comma, semicolon, tab, pipe, auto</source>
        <translation>%1 n'est aucun de comma, semicolon, tab, pipe, auto</translation>
    </message>
    <message>
        <source>%1, line %2: this is not a job file (%3)</source>
        <translation>%1, ligne %2 : ce n'est pas un fichier de travail (%3)</translation>
    </message>
    <message>
        <source>%1: this is not a job file (it does not begin with "format": "%2")</source>
        <translation>%1 : ce n'est pas un fichier de travail (il ne commence pas par "format": "%2")</translation>
    </message>
    <message>
        <source>%1: the field "version" is missing; it is read as version %2</source>
        <translation>%1 : le champ « version » manque ; il est lu comme version %2</translation>
    </message>
    <message>
        <source>%1: field "version": %2 is not a format version; it is read as version %3</source>
        <translation>%1 : champ « version » : %2 n'est pas une version de format ; il est lu comme version %3</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Ostrilo (job format %2; this one reads %3): the fields it knows are taken</source>
        <translation>%1 a été écrit par une version plus récente d'Ostrilo (format de travail %2 ; celle-ci lit %3) : les champs qu'elle connaît sont repris</translation>
    </message>
    <message>
        <source>%1: field "%2" is not taken: the unit it is in could not be read</source>
        <translation>%1 : le champ « %2 » n'est pas repris : son unité n'a pas pu être lue</translation>
    </message>
    <message>
        <source>%1: field "%2" is not a field of a job; it is left out</source>
        <translation>%1 : le champ « %2 » n'est pas un champ de travail ; il est ignoré</translation>
    </message>
    <message>
        <source>Cannot save the job "%1": %2</source>
        <translation>Impossible d'enregistrer le travail « %1 » : %2</translation>
    </message>
    <message>
        <source>printer "%1" has no paper "%2"; its papers are: %3</source>
        <translation>l'imprimante « %1 » n'a pas de papier « %2 » ; ses papiers sont : %3</translation>
    </message>
    <message>
        <source>'%1' is not WIDTHxHEIGHT in %2</source>
        <translation>« %1 » n'est pas LARGEURxHAUTEUR en %2</translation>
    </message>
    <message>
        <source>printer "%1" takes no custom paper size</source>
        <translation>l'imprimante « %1 » n'accepte pas de format de papier personnalisé</translation>
    </message>
    <message>
        <source>printer "%1" is not available: %2; the printers are: %3</source>
        <translation>l'imprimante « %1 » n'est pas disponible : %2 ; les imprimantes sont : %3</translation>
    </message>
    <message>
        <source>there is no printer "%1"; the printers are: %2</source>
        <translation>il n'y a pas d'imprimante « %1 » ; les imprimantes sont : %2</translation>
    </message>
    <message>
        <source>'%1' is neither portrait nor landscape</source>
        <translation>« %1 » n'est ni portrait ni landscape</translation>
    </message>
    <message>
        <source>printer "%1" does not let the orientation be set</source>
        <translation>l'imprimante « %1 » ne permet pas de régler l'orientation</translation>
    </message>
    <message>
        <source>printer "%1" has no resolution '%2'; it has: %3</source>
        <translation>l'imprimante « %1 » n'a pas de résolution « %2 » ; elle a : %3</translation>
    </message>
    <message>
        <source>'%1' is not one of %2</source>
        <translation>« %1 » n'est aucun de %2</translation>
    </message>
    <message>
        <source>printer "%1" has no paper source "%2"; its sources are: %3</source>
        <translation>l'imprimante « %1 » n'a pas de source de papier « %2 » ; ses sources sont : %3</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 manque</translation>
    </message>
    <message>
        <source>%1 "%2" is not a length</source>
        <translation>%1 « %2 » n'est pas une longueur</translation>
    </message>
    <message>
        <source>%1 "%2" is not a length above 0 and up to %3 m</source>
        <translation>%1 « %2 » n'est pas une longueur supérieure à 0 et d'au plus %3 m</translation>
    </message>
    <message>
        <source>%1 "%2" is outside 0 to %3 m</source>
        <translation>%1 « %2 » est hors de 0 à %3 m</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number from 1 to %3</source>
        <translation>%1 « %2 » n'est pas un nombre entier de 1 à %3</translation>
    </message>
    <message>
        <source>labels of the kind "%1"</source>
        <translation>des étiquettes du type « %1 »</translation>
    </message>
    <message>
        <source>its columns overlap (%1 mm apart for labels %2 mm wide)</source>
        <translation>ses colonnes se chevauchent (%1 mm d'écart pour des étiquettes de %2 mm de large)</translation>
    </message>
    <message>
        <source>its rows overlap (%1 mm apart for labels %2 mm high)</source>
        <translation>ses rangées se chevauchent (%1 mm d'écart pour des étiquettes de %2 mm de haut)</translation>
    </message>
    <message>
        <source>its labels reach past the paper's edge (%1 x %2 mm of labels on %3 x %4 mm)</source>
        <translation>ses étiquettes dépassent le bord du papier (%1 x %2 mm d'étiquettes sur %3 x %4 mm)</translation>
    </message>
    <message>
        <source>line %1: its paper "%2" is unknown</source>
        <translation>ligne %1 : son papier « %2 » est inconnu</translation>
    </message>
    <message>
        <source>a template without brand or part is skipped</source>
        <translation>un modèle sans marque ni référence est ignoré</translation>
    </message>
    <message>
        <source>it has no layout of labels</source>
        <translation>il n'a pas de disposition d'étiquettes</translation>
    </message>
    <message>
        <source>it has several layouts of labels on one sheet</source>
        <translation>il a plusieurs dispositions d'étiquettes sur une planche</translation>
    </message>
    <message>
        <source>a paper without id is skipped</source>
        <translation>un papier sans id est ignoré</translation>
    </message>
    <message>
        <source>the file declares entities (&lt;!ENTITY), which label products do not use; it is not read</source>
        <translation>le fichier déclare des entités (&lt;!ENTITY), que les produits d'étiquettes n'utilisent pas ; il n'est pas lu</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": the file is not a settings file this program can read; it was left as it is</source>
        <translation>Impossible de conserver les réglages dans « %1 » : le fichier n'est pas un fichier de réglages que ce programme sait lire ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": the file cannot be written</source>
        <translation>Impossible de conserver les réglages dans « %1 » : le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": %2</source>
        <translation>Impossible de conserver les réglages dans « %1 » : %2</translation>
    </message>
    <message>
        <source>the remembered settings (%1)</source>
        <translation>les réglages mémorisés (%1)</translation>
    </message>
    <message>
        <source>%1 are not read: %2</source>
        <translation>%1 ne sont pas lus : %2</translation>
    </message>
    <message>
        <source>%1 are not read: the file is not a settings file</source>
        <translation>%1 ne sont pas lus : le fichier n'est pas un fichier de réglages</translation>
    </message>
    <message>
        <source>Cannot forget the settings in "%1": %2</source>
        <translation>Impossible d'oublier les réglages de « %1 » : %2</translation>
    </message>
    <message>
        <source>A template needs a label size above 0 and at least one column and one row.</source>
        <translation>Un modèle demande une taille d'étiquette supérieure à 0 et au moins une colonne et une rangée.</translation>
    </message>
    <message>
        <source>A template cannot hold labels that overlap: the separations must not be negative.</source>
        <translation>Un modèle ne peut pas contenir d'étiquettes qui se chevauchent : les espacements ne doivent pas être négatifs.</translation>
    </message>
    <message>
        <source>A template cannot hold labels that do not fit on the paper (%1)</source>
        <translation>Un modèle ne peut pas contenir d'étiquettes qui ne tiennent pas sur le papier (%1)</translation>
    </message>
    <message>
        <source>line %1: it copies "%2 %3", which is not there</source>
        <translation>ligne %1 : il copie « %2 %3 », qui n'existe pas</translation>
    </message>
    <message>
        <source>line %1: its copies go round in a circle (%2)</source>
        <translation>ligne %1 : ses copies tournent en rond (%2)</translation>
    </message>
    <message>
        <source>Cannot save the template "%1": %2</source>
        <translation>Impossible d'enregistrer le modèle « %1 » : %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": the file cannot be read; it was left as it is</source>
        <translation>Impossible de conserver les réglages dans « %1 » : le fichier ne peut pas être lu ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 are not read: the file cannot be read</source>
        <translation>%1 ne sont pas lus : le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>Cannot forget the settings in "%1": the file cannot be read; it was left as it is</source>
        <translation>Impossible d'oublier les réglages de « %1 » : le fichier ne peut pas être lu ; il est laissé tel quel</translation>
    </message>
</context>
<context>
    <name>LabelRenderer</name>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Pas assez de mémoire pour une image de %1 × %2 points</translation>
    </message>
    <message>
        <source>its %1 characters make a symbol far wider than its label (%2 dots)</source>
        <translation>ses %1 caractères donnent un symbole bien plus large que son étiquette (%2 points)</translation>
    </message>
    <message>
        <source>Unknown symbology index %1</source>
        <translation>Symbologie inconnue numéro %1</translation>
    </message>
    <message>
        <source>A page of %1 × %2 dots needs %3 MB of memory, more than the %4 MB a page may take</source>
        <translation>Une page de %1 × %2 points demande %3 Mo de mémoire, plus que les %4 Mo permis pour une page</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Ostrilo %1 is available (this is version %2).</source>
        <translation>Ostrilo %1 est disponible (ceci est la version %2).</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>Letter</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Tabloid</source>
        <translation>Tabloïd</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>US Legal</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Statement</translation>
    </message>
    <message>
        <source>Executive</source>
        <translation>Executive</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>B4 (JIS)</source>
        <translation>B4 (JIS)</translation>
    </message>
    <message>
        <source>B5 (JIS)</source>
        <translation>B5 (JIS)</translation>
    </message>
    <message>
        <source>Folio</source>
        <translation>Folio</translation>
    </message>
    <message>
        <source>Envelope #10</source>
        <translation>Enveloppe n° 10</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Enveloppe DL</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Enveloppe C5</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Enveloppe C4</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Enveloppe C6</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Enveloppe B5</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Enveloppe Monarch</translation>
    </message>
    <message>
        <source>B4 (ISO)</source>
        <translation>B4 (ISO)</translation>
    </message>
    <message>
        <source>Japanese Postcard</source>
        <translation>Carte postale japonaise</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>&lt; Custom size &gt;</source>
        <translation>&lt; Taille personnalisée &gt;</translation>
    </message>
    <message>
        <source>%1 (Borderless)</source>
        <translation>%1 (sans marges)</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>%1, "%2", cannot be printed: %3</source>
        <translation>%1, « %2 », ne peut pas être imprimé : %3</translation>
    </message>
    <message>
        <source>Completed successfully, %1 sheets were printed</source>
        <translation>Terminé avec succès, %1 planches ont été imprimées</translation>
    </message>
    <message>
        <source>Completed successfully</source>
        <translation>Terminé avec succès</translation>
    </message>
    <message>
        <source>Printing page...</source>
        <translation>Impression de la page...</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Impression de la page %1...</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>Ostrilo labels, %1 codes</source>
        <translation>Étiquettes Ostrilo, %1 codes</translation>
    </message>
</context>
<context>
    <name>PrinterOffset</name>
    <message>
        <source>The offset of printer "%1" could not be remembered: the settings file %2 is not written: %3</source>
        <translation>Le décalage de l'imprimante « %1 » n'a pas pu être mémorisé : le fichier de réglages %2 n'est pas écrit : %3</translation>
    </message>
    <message>
        <source>The offset of printer "%1" could not be remembered: the settings file %2 cannot be written</source>
        <translation>Le décalage de l'imprimante « %1 » n'a pas pu être mémorisé : le fichier de réglages %2 ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>pas de réponse en %1 s</translation>
    </message>
    <message>
        <source>the print server %1 cannot be reached (%2)</source>
        <translation>le serveur d'impression %1 est injoignable (%2)</translation>
    </message>
    <message>
        <source>the print server %1 does not answer (%2)</source>
        <translation>le serveur d'impression %1 ne répond pas (%2)</translation>
    </message>
    <message>
        <source>it is no longer on the print server</source>
        <translation>elle n'est plus sur le serveur d'impression</translation>
    </message>
    <message>
        <source>The printer "%1" cannot be reached: %2</source>
        <translation>L'imprimante « %1 » est injoignable : %2</translation>
    </message>
    <message>
        <source>The printer "%1" does not describe itself: %2</source>
        <translation>L'imprimante « %1 » ne donne pas sa description : %2</translation>
    </message>
    <message>
        <source>The printer "%1" did not accept the job: %2</source>
        <translation>L'imprimante « %1 » n'a pas accepté le travail : %2</translation>
    </message>
    <message>
        <source>Sending the job to the printer "%1" failed: %2</source>
        <translation>L'envoi du travail à l'imprimante « %1 » a échoué : %2</translation>
    </message>
    <message>
        <source>The printer "%1" is paused: the job (number %2) waits in its queue and prints when the printer is resumed</source>
        <translation>L'imprimante « %1 » est en pause : le travail (numéro %2) attend dans sa file et s'imprimera à la reprise de l'imprimante</translation>
    </message>
    <message>
        <source>The printer "%1" cannot print on paper of %2 x %3 mm</source>
        <translation>L'imprimante « %1 » ne peut pas imprimer sur du papier de %2 x %3 mm</translation>
    </message>
    <message>
        <source>The printer "%1" has no paper with code %2</source>
        <translation>L'imprimante « %1 » n'a pas de papier de code %2</translation>
    </message>
    <message>
        <source>the print server %1 did not list its printers (%2)</source>
        <translation>le serveur d'impression %1 n'a pas donné la liste de ses imprimantes (%2)</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": it is a folder</source>
        <translation>Impossible d'écrire le fichier « %1 » : c'est un dossier</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": the folder "%2" does not take a new file (%3)</source>
        <translation>Impossible d'écrire le fichier « %1 » : le dossier « %2 » n'accepte pas de nouveau fichier (%3)</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d'écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": %2</source>
        <translation>Impossible d'écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": it is closed</source>
        <translation>Impossible d'écrire le fichier « %1 » : il est fermé</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": it is %2 the job reads; give another file</source>
        <translation>Impossible d'écrire le fichier « %1 » : c'est %2 que lit le travail ; indiquez un autre fichier</translation>
    </message>
    <message>
        <source>A sheet of more than 255 colours cannot be drawn as an image</source>
        <translation>Une planche de plus de 255 couleurs ne peut pas être dessinée comme une image</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Pas assez de mémoire pour une image de %1 × %2 points</translation>
    </message>
    <message>
        <source>'%1' is not a paper size: width and height must be 1 to 3276.7 mm (0.04 to 129 in)</source>
        <translation>« %1 » n'est pas un format de papier : largeur et hauteur doivent être de 1 à 3276,7 mm (0,04 à 129 pouces)</translation>
    </message>
    <message>
        <source>'%1' is not a paper size: width and height must be 1 to 3276.7 mm</source>
        <translation>« %1 » n'est pas un format de papier : largeur et hauteur doivent être de 1 à 3276,7 mm</translation>
    </message>
    <message>
        <source>The print document has already ended</source>
        <translation>Le document d'impression est déjà terminé</translation>
    </message>
    <message>
        <source>Ostrilo PDF writer</source>
        <translation>Générateur PDF d'Ostrilo</translation>
    </message>
    <message>
        <source>Writes the sheets to a PDF file</source>
        <translation>Écrit les planches dans un fichier PDF</translation>
    </message>
    <message>
        <source>Choose the file that the "%1" printer writes to</source>
        <translation>Choisissez le fichier dans lequel écrit l'imprimante « %1 »</translation>
    </message>
    <message>
        <source>No printer is available</source>
        <translation>Aucune imprimante n'est disponible</translation>
    </message>
    <message>
        <source>There is no printer number %1</source>
        <translation>Il n'y a pas d'imprimante numéro %1</translation>
    </message>
</context>
<context>
    <name>Readiness</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 autres</translation>
    </message>
    <message>
        <source>The paper of %1 at %2 needs %3 MB of memory for each page, more than the %4 MB a page may take: choose a lower resolution or a smaller paper</source>
        <translation>Le papier de %1 à %2 demande %3 Mo de mémoire par page, plus que les %4 Mo permis pour une page : choisissez une résolution plus basse ou un papier plus petit</translation>
    </message>
    <message>
        <source>Module thickness: %1 is not a thickness; it must be more than 0</source>
        <translation>Épaisseur du module : %1 n'est pas une épaisseur ; elle doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Module thickness: %1 is %2 dots at %3, more than the %4 dots the barcode drawing takes; the largest thickness at this resolution is %5</source>
        <translation>Épaisseur du module : %1 font %2 points à %3, plus que les %4 points que permet le dessin du code-barres ; l'épaisseur maximale à cette résolution est %5</translation>
    </message>
    <message>
        <source>Module thickness: %1 is less than one dot at %2 (%3); the bars are drawn 1 dot wide, so the symbols come out wider than asked</source>
        <translation>Épaisseur du module : %1 fait moins d'un point à %2 (%3) ; les barres sont tracées sur 1 point, les symboles sont donc plus larges que demandé</translation>
    </message>
    <message>
        <source>Module thickness: %1 prints as %2 dots at %3, that is %4, %5 % wider than asked</source>
        <translation>Épaisseur du module : %1 s'imprime sur %2 points à %3, soit %4, %5 % plus large que demandé</translation>
    </message>
    <message>
        <source>Module thickness: %1 prints as %2 dots at %3, that is %4, %5 % narrower than asked</source>
        <translation>Épaisseur du module : %1 s'imprime sur %2 points à %3, soit %4, %5 % plus étroit que demandé</translation>
    </message>
    <message>
        <source>Module thickness: %1 prints as %2 dot at %3, that is %4, %5 % narrower than asked</source>
        <translation>Épaisseur du module : %1 s'imprime sur %2 point à %3, soit %4, %5 % plus étroit que demandé</translation>
    </message>
    <message>
        <source>Barcode height: %1 is lower than the %2 mm a scanner reads well</source>
        <translation>Hauteur du code-barres : %1 est inférieure aux %2 mm qu'un lecteur lit bien</translation>
    </message>
    <message>
        <source>The label is %1 (%2 × %3 dots at %4): a label of zero size prints nothing</source>
        <translation>L'étiquette mesure %1 (%2 × %3 points à %4) : une étiquette de taille nulle n'imprime rien</translation>
    </message>
    <message>
        <source>None of the %1 labels of %2 lies on the printable area of the paper (%3, printable %4 from %5, %6); the first label's top left corner is at %7, %8: nothing would be printed</source>
        <translation>Aucune des %1 étiquettes de %2 n'est dans la zone imprimable du papier (%3, imprimable %4 à partir de %5, %6) ; le coin supérieur gauche de la première étiquette est à %7, %8 : rien ne serait imprimé</translation>
    </message>
    <message>
        <source>%1 of the %2 labels of a sheet lie partly or wholly outside the printable area of the paper, where they are cut or lost: %3</source>
        <translation>%1 des %2 étiquettes d'une planche sont en partie ou entièrement hors de la zone imprimable du papier, où elles sont coupées ou perdues : %3</translation>
    </message>
    <message>
        <source>its %1 characters make a symbol of at least %2 dots, far wider than its label (%3 dots)</source>
        <translation>ses %1 caractères donnent un symbole d'au moins %2 points, bien plus large que son étiquette (%3 points)</translation>
    </message>
    <message>
        <source>the symbol is %1 (%2 dots) wide, far wider than its label (%3)</source>
        <translation>le symbole fait %1 (%2 points) de large, bien plus que son étiquette (%3)</translation>
    </message>
    <message>
        <source>the symbol is %1 wide, wider than its label (%2): it is cut on both sides and will not scan</source>
        <translation>le symbole fait %1 de large, plus que son étiquette (%2) : il est coupé des deux côtés et ne se lira pas</translation>
    </message>
    <message>
        <source>the quiet zones beside the bars are %1 and %2 modules wide inside the label; %3 needs %4 and %5</source>
        <translation>les zones de silence à côté des barres font %1 et %2 modules dans l'étiquette ; %3 demande %4 et %5</translation>
    </message>
    <message>
        <source>its text line (%1 high) and its label (%2 high) leave no room for the bars (%3): choose a smaller font or higher bars</source>
        <translation>sa ligne de texte (%1 de haut) et son étiquette (%2 de haut) ne laissent pas de place aux barres (%3) : choisissez une police plus petite ou des barres plus hautes</translation>
    </message>
    <message>
        <source>the bars (%1) are higher than its label leaves them (%2): they are cut</source>
        <translation>les barres (%1) sont plus hautes que ne le permet son étiquette (%2) : elles sont coupées</translation>
    </message>
    <message>
        <source>the symbol is %1 high with its quiet zones, higher than its label (%2): it is cut and will not scan</source>
        <translation>le symbole fait %1 de haut avec ses zones de silence, plus que son étiquette (%2) : il est coupé et ne se lira pas</translation>
    </message>
    <message>
        <source>the bars (%1) are lower than %2 % of the symbol's width (%3)</source>
        <translation>les barres (%1) sont moins hautes que %2 % de la largeur du symbole (%3)</translation>
    </message>
    <message>
        <source>the symbol is %1 × %2, larger than the room the text lines leave on its label (%3 × %4): it is cut and will not scan</source>
        <translation>le symbole fait %1 × %2, plus que la place que les lignes de texte laissent sur son étiquette (%3 × %4) : il est coupé et ne se lira pas</translation>
    </message>
    <message>
        <source>text line %1, "%2", is too wide for its label even at %3 pt and is cut to "%4"</source>
        <translation>la ligne de texte %1, « %2 », est trop large pour son étiquette même à %3 pt et est coupée en « %4 »</translation>
    </message>
    <message>
        <source>%1, "%2", cannot be printed: %3</source>
        <translation>%1, « %2 », ne peut pas être imprimé : %3</translation>
    </message>
    <message>
        <source>%1, "%2": %3</source>
        <translation>%1, « %2 » : %3</translation>
    </message>
    <message>
        <source>%1 (the same for %2 rows: %3)</source>
        <translation>%1 (de même pour %2 lignes : %3)</translation>
    </message>
    <message>
        <source>%1 (the same for %2 entries: %3)</source>
        <translation>%1 (de même pour %2 entrées : %3)</translation>
    </message>
</context>
<context>
    <name>RunCodes</name>
    <message>
        <source>Entry %1 of the list</source>
        <translation>Entrée %1 de la liste</translation>
    </message>
</context>
<context>
    <name>SheetDrawing</name>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Pas assez de mémoire pour une image de %1 × %2 points</translation>
    </message>
    <message>
        <source>Not enough memory for a glyph of %1 dots</source>
        <translation>Pas assez de mémoire pour un glyphe de %1 points</translation>
    </message>
</context>
<context>
    <name>SheetJob</name>
    <message>
        <source>the label lies partly or wholly outside the printable area of the paper</source>
        <translation>l'étiquette est en partie ou entièrement hors de la zone imprimable du papier</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 × %2 pixels</source>
        <translation>Pas assez de mémoire pour une image de %1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode height</source>
        <translation>Hauteur du code-barres</translation>
    </message>
    <message>
        <source>Module thickness</source>
        <translation>Épaisseur du module</translation>
    </message>
    <message>
        <source>Label width</source>
        <translation>Largeur de l'étiquette</translation>
    </message>
    <message>
        <source>Label height</source>
        <translation>Hauteur de l'étiquette</translation>
    </message>
    <message>
        <source>Horizontal separation</source>
        <translation>Espacement horizontal</translation>
    </message>
    <message>
        <source>Vertical separation</source>
        <translation>Espacement vertical</translation>
    </message>
    <message>
        <source>Horizontal margin</source>
        <translation>Marge horizontale</translation>
    </message>
    <message>
        <source>Vertical margin</source>
        <translation>Marge verticale</translation>
    </message>
    <message>
        <source>Offset right</source>
        <translation>Décalage à droite</translation>
    </message>
    <message>
        <source>Offset down</source>
        <translation>Décalage vers le bas</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of inches</source>
        <translation>%1 : « %2 » n'est pas un nombre de pouces</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of millimetres</source>
        <translation>%1 : « %2 » n'est pas un nombre de millimètres</translation>
    </message>
    <message>
        <source>First label: '%1' is not a label of the sheet (1 to %2, counted row by row from the top left)</source>
        <translation>Première étiquette : « %1 » n'est pas une étiquette de la planche (1 à %2, comptées rangée par rangée depuis le coin supérieur gauche)</translation>
    </message>
    <message>
        <source>The horizontal printer offset, %1 %2, is beyond the %3 %2 a printer may be corrected by</source>
        <translation>Le décalage horizontal de l'imprimante, %1 %2, dépasse les %3 %2 de correction permis pour une imprimante</translation>
    </message>
    <message>
        <source>The vertical printer offset, %1 %2, is beyond the %3 %2 a printer may be corrected by</source>
        <translation>Le décalage vertical de l'imprimante, %1 %2, dépasse les %3 %2 de correction permis pour une imprimante</translation>
    </message>
    <message>
        <source>A sheet needs at least one column and one row (columns: %1, rows: %2)</source>
        <translation>Une planche demande au moins une colonne et une rangée (colonnes : %1, rangées : %2)</translation>
    </message>
    <message>
        <source>%1: %2 %3 is %4 dots at %5 dpi, more than the %6 dots a sheet can span</source>
        <translation>%1 : %2 %3 font %4 points à %5 dpi, plus que les %6 points qu'une planche peut couvrir</translation>
    </message>
    <message>
        <source>The labels of the sheet reach %1 dots from the corner of the page, more than the %2 a sheet can span (label %3 × %4 dots, separation %5 × %6 dots, %7 columns, %8 rows at %9 × %10 dpi)</source>
        <translation>Les étiquettes de la planche s'étendent à %1 points du coin de la page, plus que les %2 qu'une planche peut couvrir (étiquette %3 × %4 points, espacement %5 × %6 points, %7 colonnes, %8 rangées à %9 × %10 dpi)</translation>
    </message>
</context>
<context>
    <name>Symbology</name>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>Smallest shape</source>
        <translation>Forme la plus petite</translation>
    </message>
    <message>
        <source>Columns: auto</source>
        <translation>Colonnes : auto</translation>
    </message>
    <message>
        <source>1 column</source>
        <translation>1 colonne</translation>
    </message>
    <message>
        <source>2 columns</source>
        <translation>2 colonnes</translation>
    </message>
    <message>
        <source>3 columns</source>
        <translation>3 colonnes</translation>
    </message>
    <message>
        <source>4 columns</source>
        <translation>4 colonnes</translation>
    </message>
    <message>
        <source>5 columns</source>
        <translation>5 colonnes</translation>
    </message>
    <message>
        <source>6 columns</source>
        <translation>6 colonnes</translation>
    </message>
    <message>
        <source>7 columns</source>
        <translation>7 colonnes</translation>
    </message>
    <message>
        <source>8 columns</source>
        <translation>8 colonnes</translation>
    </message>
    <message>
        <source>9 columns</source>
        <translation>9 colonnes</translation>
    </message>
    <message>
        <source>10 columns</source>
        <translation>10 colonnes</translation>
    </message>
    <message>
        <source>11 columns</source>
        <translation>11 colonnes</translation>
    </message>
    <message>
        <source>12 columns</source>
        <translation>12 colonnes</translation>
    </message>
    <message>
        <source>13 columns</source>
        <translation>13 colonnes</translation>
    </message>
    <message>
        <source>14 columns</source>
        <translation>14 colonnes</translation>
    </message>
    <message>
        <source>15 columns</source>
        <translation>15 colonnes</translation>
    </message>
    <message>
        <source>16 columns</source>
        <translation>16 colonnes</translation>
    </message>
    <message>
        <source>17 columns</source>
        <translation>17 colonnes</translation>
    </message>
    <message>
        <source>18 columns</source>
        <translation>18 colonnes</translation>
    </message>
    <message>
        <source>19 columns</source>
        <translation>19 colonnes</translation>
    </message>
    <message>
        <source>20 columns</source>
        <translation>20 colonnes</translation>
    </message>
    <message>
        <source>21 columns</source>
        <translation>21 colonnes</translation>
    </message>
    <message>
        <source>22 columns</source>
        <translation>22 colonnes</translation>
    </message>
    <message>
        <source>23 columns</source>
        <translation>23 colonnes</translation>
    </message>
    <message>
        <source>24 columns</source>
        <translation>24 colonnes</translation>
    </message>
    <message>
        <source>25 columns</source>
        <translation>25 colonnes</translation>
    </message>
    <message>
        <source>26 columns</source>
        <translation>26 colonnes</translation>
    </message>
    <message>
        <source>27 columns</source>
        <translation>27 colonnes</translation>
    </message>
    <message>
        <source>28 columns</source>
        <translation>28 colonnes</translation>
    </message>
    <message>
        <source>29 columns</source>
        <translation>29 colonnes</translation>
    </message>
    <message>
        <source>30 columns</source>
        <translation>30 colonnes</translation>
    </message>
    <message>
        <source>Any text</source>
        <translation>Texte quelconque</translation>
    </message>
    <message>
        <source>GS1 Digital Link, checked</source>
        <translation>GS1 Digital Link, vérifié</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Correction d'erreurs</translation>
    </message>
    <message>
        <source>GS1 Digital Link</source>
        <translation>GS1 Digital Link</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot read the table "%1": %2</source>
        <translation>Impossible de lire le tableau « %1 » : %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>it holds more than %1 MB</source>
        <translation>elle contient plus de %1 Mo</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: a quoted field has no closing quote</source>
        <translation>%1, ligne %2, colonne %3 : un champ entre guillemets n'a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>%1 is delimited text, which has no sheets: it cannot give the sheet "%2"</source>
        <translation>%1 est un texte délimité, sans feuilles : il ne peut pas fournir la feuille « %2 »</translation>
    </message>
    <message>
        <source>%1 "%2": the "{" at character %3 is not closed ("{{" writes a brace)</source>
        <translation>%1 « %2 » : l'accolade « { » au caractère %3 n'est pas fermée (« {{ » écrit une accolade)</translation>
    </message>
    <message>
        <source>%1 "%2": %3 has no column "%4" (its columns: %5)</source>
        <translation>%1 « %2 » : %3 n'a pas de colonne « %4 » (ses colonnes : %5)</translation>
    </message>
    <message>
        <source>%1 "%2": the "}" at character %3 closes no "{" ("}}" writes a brace)</source>
        <translation>%1 « %2 » : l'accolade « } » au caractère %3 ne ferme aucune « { » (« }} » écrit une accolade)</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>the rows "%1" are not a range FROM-TO of row numbers (e.g. 2-50), FROM not above TO</source>
        <translation>les lignes « %1 » ne sont pas une plage DE-À de numéros de ligne (p. ex. 2-50), DE au plus égal à À</translation>
    </message>
    <message>
        <source>a label has at most %1 text lines, not %2</source>
        <translation>une étiquette a au plus %1 lignes de texte, pas %2</translation>
    </message>
    <message>
        <source>give the barcode's data as a template over the columns of %1, e.g. {%2}</source>
        <translation>donnez les données du code-barres sous forme de modèle sur les colonnes de %1, p. ex. {%2}</translation>
    </message>
    <message>
        <source>The barcode template</source>
        <translation>Le modèle du code-barres</translation>
    </message>
    <message>
        <source>Text line %1</source>
        <translation>Ligne de texte %1</translation>
    </message>
    <message>
        <source>The quantity column: %1 has no column "%2" (its columns: %3)</source>
        <translation>La colonne de quantité : %1 n'a pas de colonne « %2 » (ses colonnes : %3)</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the quantity "%4" is not a whole number from 0 to 100,000</source>
        <translation>%1, ligne %2, colonne %3 : la quantité « %4 » n'est pas un nombre entier de 0 à 100 000</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the quantities ask for more than 10,000,000 labels in all, more than one run prints</source>
        <translation>%1, ligne %2, colonne %3 : les quantités demandent plus de 10 000 000 d'étiquettes en tout, plus qu'une impression n'en imprime</translation>
    </message>
    <message>
        <source>Cannot read the spreadsheet "%1": %2</source>
        <translation>Impossible de lire le classeur « %1 » : %2</translation>
    </message>
    <message>
        <source>it is not a zip container (%1)</source>
        <translation>ce n'est pas un conteneur zip (%1)</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>sa partie %1 manque</translation>
    </message>
    <message>
        <source>its part %1 cannot be opened (%2)</source>
        <translation>sa partie %1 ne peut pas être ouverte (%2)</translation>
    </message>
    <message>
        <source>its part %1 inflates to more than %2 MB</source>
        <translation>sa partie %1 décompressée dépasse %2 Mo</translation>
    </message>
    <message>
        <source>its part %1 cannot be read (%2)</source>
        <translation>sa partie %1 ne peut pas être lue (%2)</translation>
    </message>
    <message>
        <source>its part %1 is not well-formed XML (line %2: %3)</source>
        <translation>sa partie %1 n'est pas du XML bien formé (ligne %2 : %3)</translation>
    </message>
    <message>
        <source>%1 has no sheet "%2"; its sheets: %3</source>
        <translation>%1 n'a pas de feuille « %2 » ; ses feuilles : %3</translation>
    </message>
    <message>
        <source>it is not an XLSX workbook (no xl/workbook.xml)</source>
        <translation>ce n'est pas un classeur XLSX (pas de xl/workbook.xml)</translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation>il n'a pas de feuille</translation>
    </message>
    <message>
        <source>it is not an ODS spreadsheet (no content.xml)</source>
        <translation>ce n'est pas un classeur ODS (pas de content.xml)</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The list holds more than %1 characters in all.</source>
        <translation>La liste contient plus de %1 caractères en tout.</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>« %1 » n'est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c'est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c'est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Impossible d'ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 avec indicateur d'ordre des octets</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>Le fichier dépasse %1 octets.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C'est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n'est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Line %1 holds a NUL byte (byte %2 of the line): the file is not text, nor UTF-16 (save it as UTF-8 or UTF-16 with a byte-order mark)</source>
        <translation>La ligne %1 contient un octet NUL (octet %2 de la ligne) : le fichier n'est ni du texte ni de l'UTF-16 (enregistrez-le en UTF-8 ou en UTF-16 avec indicateur d'ordre des octets)</translation>
    </message>
    <message>
        <source>Line %1 holds the byte %2 (byte %3 of the line), which is not UTF-8, although the file is written in UTF-8: save it as UTF-8 again</source>
        <translation>La ligne %1 contient l'octet %2 (octet %3 de la ligne), qui n'est pas de l'UTF-8, alors que le fichier est écrit en UTF-8 : enregistrez-le de nouveau en UTF-8</translation>
    </message>
    <message>
        <source>Line %1 holds half of a UTF-16 character (0x%2) without its other half</source>
        <translation>La ligne %1 contient la moitié d'un caractère UTF-16 (0x%2) sans son autre moitié</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>cannot be printed: %1</source>
        <translation>impossible à imprimer : %1</translation>
    </message>
    <message>
        <source>not verifiable: the decoder does not read %1</source>
        <translation>non vérifiable : le décodeur ne lit pas le %1</translation>
    </message>
    <message>
        <source>the symbol contrast is %1 % on the red channel (scanners' light), below 20 %</source>
        <translation>le contraste du symbole est de %1 % sur le canal rouge (la lumière des lecteurs), sous 20 %</translation>
    </message>
    <message>
        <source>the symbol contrast is %1 % on the red channel (scanners' light), below 40 %</source>
        <translation>le contraste du symbole est de %1 % sur le canal rouge (la lumière des lecteurs), sous 40 %</translation>
    </message>
    <message>
        <source>does not read as printed</source>
        <translation>ne se lit pas tel qu'imprimé</translation>
    </message>
    <message>
        <source>reads without the GS1 marker (FNC1) in first position</source>
        <translation>se lit sans le marqueur GS1 (FNC1) en première position</translation>
    </message>
    <message>
        <source>reads as "%1" instead of "%2"</source>
        <translation>se lit « %1 » au lieu de « %2 »</translation>
    </message>
    <message>
        <source>reads as printed only: not with the bar edges moved one dot outward, nor inward</source>
        <translation>ne se lit que tel qu'imprimé : ni avec les bords des barres décalés d'un point vers l'extérieur, ni vers l'intérieur</translation>
    </message>
    <message>
        <source>does not read with every bar edge moved one dot outward (ink spread)</source>
        <translation>ne se lit pas avec chaque bord de barre décalé d'un point vers l'extérieur (encre qui s'étale)</translation>
    </message>
    <message>
        <source>does not read with every bar edge moved one dot inward (thin print)</source>
        <translation>ne se lit pas avec chaque bord de barre décalé d'un point vers l'intérieur (impression maigre)</translation>
    </message>
    <message>
        <source>Verification cancelled after %1 labels: %2</source>
        <translation>Vérification annulée après %1 étiquettes : %2</translation>
    </message>
    <message>
        <source>Verified %1 labels: %2</source>
        <translation>%1 étiquettes vérifiées : %2</translation>
    </message>
    <message>
        <source>No printer is chosen: its paper and resolution are not known</source>
        <translation>Aucune imprimante n'est choisie : son papier et sa résolution ne sont pas connus</translation>
    </message>
    <message>
        <source>The labels have no size: nothing would be printed</source>
        <translation>Les étiquettes n'ont pas de taille : rien ne serait imprimé</translation>
    </message>
    <message>
        <source>A label of %1 × %2 dots is too large to verify</source>
        <translation>Une étiquette de %1 × %2 points est trop grande pour être vérifiée</translation>
    </message>
    <message>
        <source>Not enough memory for a label of %1 × %2 dots</source>
        <translation>Pas assez de mémoire pour une étiquette de %1 × %2 points</translation>
    </message>
</context>
<context>
    <name>ostrilo::AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>&amp;Web page</source>
        <translation>Page &amp;web</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <translation>&amp;Contact</translation>
    </message>
    <message>
        <source>Check &amp;online for notices and new versions</source>
        <translation>Rechercher en &amp;ligne les avis et les nouvelles versions</translation>
    </message>
    <message>
        <source>Visit our home page</source>
        <translation>Visitez notre site web</translation>
    </message>
    <message>
        <source>Send us your comments or suggestions</source>
        <translation>Envoyez-nous vos remarques ou suggestions</translation>
    </message>
    <message>
        <source>No program to open web pages was found. The address is: %1</source>
        <translation>Aucun programme pour ouvrir les pages web n'a été trouvé. L'adresse est : %1</translation>
    </message>
    <message>
        <source>version %1

Sheets of barcode labels
on any office printer</source>
        <translation>version %1

Des planches d'étiquettes code-barres
sur toute imprimante de bureau</translation>
    </message>
</context>
<context>
    <name>ostrilo::DataSourceWindow</name>
    <message>
        <source>Data source</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>Load codes from file...</source>
        <translation>Charger les codes d'un fichier...</translation>
    </message>
    <message>
        <source>Save codes to file...</source>
        <translation>Enregistrer les codes dans un fichier...</translation>
    </message>
    <message>
        <source>Add single code...</source>
        <translation>Ajouter un code...</translation>
    </message>
    <message>
        <source>Edit single code...</source>
        <translation>Modifier un code...</translation>
    </message>
    <message>
        <source>Delete code/list</source>
        <translation>Supprimer le code/la liste</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source> Data generator </source>
        <translation> Générateur de données </translation>
    </message>
    <message>
        <source>&amp;Sequence</source>
        <translation>&amp;Séquence</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Aléatoire</translation>
    </message>
    <message>
        <source>Data from &amp;Text file</source>
        <translation>Données d'un fichier &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Blank labels</source>
        <translation>Étiquettes &amp;vides</translation>
    </message>
    <message>
        <source>C&amp;onstant</source>
        <translation>C&amp;onstante</translation>
    </message>
    <message>
        <source>&amp;Date and time</source>
        <translation>&amp;Date et heure</translation>
    </message>
    <message>
        <source>Data from &amp;CSV file</source>
        <translation>Données d'un fichier &amp;CSV</translation>
    </message>
    <message>
        <source>N&amp;umber of codes</source>
        <translation>&amp;Nombre de codes</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Charger d'un fichier...</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>Enregistrer dans un fichier...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>E&amp;xemples</translation>
    </message>
    <message>
        <source>Clear generator list</source>
        <translation>Vider la liste du générateur</translation>
    </message>
    <message>
        <source>Generator script</source>
        <translation>Script du générateur</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>[ number ]</source>
        <translation>[ nombre ]</translation>
    </message>
    <message>
        <source>Number of codes to generate</source>
        <translation>Nombre de codes à générer</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 was changed and not saved. Save it first?</source>
        <translation>%1 a été modifié sans être enregistré. L'enregistrer d'abord ?</translation>
    </message>
    <message>
        <source>The generator script</source>
        <translation>Le script du générateur</translation>
    </message>
    <message>
        <source>Add code...</source>
        <translation>Ajouter un code...</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Saisissez le code :</translation>
    </message>
    <message>
        <source>Edit code...</source>
        <translation>Modifier le code...</translation>
    </message>
    <message>
        <source>Modify code:</source>
        <translation>Modifiez le code :</translation>
    </message>
    <message>
        <source>The selected code will be deleted, are you sure you want to continue?</source>
        <translation>Le code sélectionné va être supprimé. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>%1 codes will be deleted, are you sure you want to continue?</source>
        <translation>%1 codes vont être supprimés. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>The entire data list will be erased, are you sure you want to continue?</source>
        <translation>Toute la liste de données va être effacée. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
    <message>
        <source>%1 warnings.</source>
        <translation>%1 avertissements.</translation>
    </message>
    <message>
        <source>%1 code</source>
        <translation>%1 code</translation>
    </message>
    <message>
        <source>%1 codes</source>
        <translation>%1 codes</translation>
    </message>
    <message>
        <source>The code list (%1 entry)</source>
        <translation>La liste de codes (%1 entrée)</translation>
    </message>
    <message>
        <source>The code list (%1 entries)</source>
        <translation>La liste de codes (%1 entrées)</translation>
    </message>
    <message>
        <source>The script of this job reads files outside the job's folder (%1):

%2</source>
        <translation>Le script de cette tâche lit des fichiers hors du dossier de la tâche (%1) :

%2</translation>
    </message>
    <message>
        <source>Code &amp;list</source>
        <translation>&amp;Liste de codes</translation>
    </message>
    <message>
        <source>T&amp;able (CSV, ODS, XLSX)</source>
        <translation>T&amp;ableau (CSV, ODS, XLSX)</translation>
    </message>
    <message>
        <source>Labels from:</source>
        <translation>Étiquettes depuis :</translation>
    </message>
</context>
<context>
    <name>ostrilo::ErrorBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>ostrilo::FieldsSection</name>
    <message>
        <source> Fields </source>
        <translation> Champs </translation>
    </message>
    <message>
        <source>e.g. {sku}</source>
        <translation>p. ex. {sku}</translation>
    </message>
    <message>
        <source>The barcode's data: columns in braces, e.g. {sku} or (01){gtin}(10){batch}</source>
        <translation>Les données du code-barres : des colonnes entre accolades, p. ex. {sku} ou (01){gtin}(10){batch}</translation>
    </message>
    <message>
        <source>&amp;Barcode:</source>
        <translation>&amp;Code-barres :</translation>
    </message>
    <message>
        <source>e.g. {name}</source>
        <translation>p. ex. {name}</translation>
    </message>
    <message>
        <source>e.g. {price} €</source>
        <translation>p. ex. {price} €</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size of text line %1</source>
        <translation>Taille de la ligne de texte %1</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Text line %1 bold</source>
        <translation>Ligne de texte %1 en gras</translation>
    </message>
    <message>
        <source>Alignment and place of text line %1</source>
        <translation>Alignement et position de la ligne de texte %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Centred</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Below the symbol</source>
        <translation>Sous le symbole</translation>
    </message>
    <message>
        <source>Above the symbol</source>
        <translation>Au-dessus du symbole</translation>
    </message>
    <message>
        <source>Beside a square symbol</source>
        <translation>À côté d'un symbole carré</translation>
    </message>
    <message>
        <source>Line &amp;%1:</source>
        <translation>Ligne &amp;%1 :</translation>
    </message>
    <message>
        <source>&amp;Symbol fits the label</source>
        <translation>Le &amp;symbole remplit l'étiquette</translation>
    </message>
    <message>
        <source>The largest module of whole printer dots that fits the symbol and its quiet zones into the room the text lines leave; the thickness is not used</source>
        <translation>Le plus grand module en points entiers de l'imprimante qui loge le symbole et ses zones de silence dans la place que laissent les lignes de texte ; l'épaisseur n'est pas utilisée</translation>
    </message>
    <message>
        <source>(one label per row)</source>
        <translation>(une étiquette par ligne)</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Quantité :</translation>
    </message>
    <message>
        <source>every row; or e.g. 2-50</source>
        <translation>toutes les lignes ; ou p. ex. 2-50</translation>
    </message>
    <message>
        <source>The rows to print, as the table numbers them: 2-50, 10- or -99</source>
        <translation>Les lignes à imprimer, numérotées comme dans le tableau : 2-50, 10- ou -99</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ostrilo::FloatingPanel</name>
    <message>
        <source> Printer information </source>
        <translation> Informations sur l'imprimante </translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Share:</source>
        <translation>Partage :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Pilote :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>SepFile:</source>
        <translation>Page de séparation :</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Processeur :</translation>
    </message>
    <message>
        <source>Datatype:</source>
        <translation>Type de données :</translation>
    </message>
    <message>
        <source> Hard margins </source>
        <translation> Marges fixes </translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Réglages </translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Assigned bin:</source>
        <translation>Bac choisi :</translation>
    </message>
    <message>
        <source> Current paper </source>
        <translation> Papier actuel </translation>
    </message>
    <message>
        <source>Paper format:</source>
        <translation>Format du papier :</translation>
    </message>
    <message>
        <source>Physical width:</source>
        <translation>Largeur physique :</translation>
    </message>
    <message>
        <source>Physical height:</source>
        <translation>Hauteur physique :</translation>
    </message>
    <message>
        <source>Horizontal offset:</source>
        <translation>Décalage horizontal :</translation>
    </message>
    <message>
        <source>Vertical offset:</source>
        <translation>Décalage vertical :</translation>
    </message>
    <message>
        <source>Page width:</source>
        <translation>Largeur de page :</translation>
    </message>
    <message>
        <source>Page height:</source>
        <translation>Hauteur de page :</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualité :</translation>
    </message>
    <message>
        <source>Paper &amp;source:</source>
        <translation>&amp;Source du papier :</translation>
    </message>
    <message>
        <source>Printer &amp;resolution:</source>
        <translation>&amp;Résolution de l'imprimante :</translation>
    </message>
    <message>
        <source> Orientation </source>
        <translation> Orientation </translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Portrait</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>Pa&amp;ysage</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Copies :</translation>
    </message>
    <message>
        <source>do&amp;wn:</source>
        <translation>vers le &amp;bas :</translation>
    </message>
    <message>
        <source>O&amp;ffset right:</source>
        <translation>Décalage à &amp;droite :</translation>
    </message>
    <message>
        <source>Print calibration pa&amp;ge</source>
        <translation>Imprimer la page de &amp;calibrage</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>actualiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Printer status:</source>
        <translation>État de l'imprimante :</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Non précisée</translation>
    </message>
    <message>
        <source>Can specify up to %1 copies</source>
        <translation>Jusqu'à %1 copies possibles</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>OCCUPÉE</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PRÊTE</translation>
    </message>
    <message>
        <source>Moves everything this printer prints to the right (negative: to the left), at most %1 mm</source>
        <translation>Décale tout ce que cette imprimante imprime vers la droite (négatif : vers la gauche), %1 mm au plus</translation>
    </message>
    <message>
        <source>Moves everything this printer prints down (negative: up), at most %1 mm</source>
        <translation>Décale tout ce que cette imprimante imprime vers le bas (négatif : vers le haut), %1 mm au plus</translation>
    </message>
</context>
<context>
    <name>ostrilo::GeneratorHelpWindow</name>
    <message>
        <source>Data generator, quick overview of commands</source>
        <translation>Générateur de données, aperçu des commandes</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>EXEMPLES</translation>
    </message>
    <message>
        <source>See all date/time specifiers</source>
        <translation>Voir tous les formats de date et d'heure</translation>
    </message>
    <message>
        <source>The following examples will be inserted and executed in the Data generator</source>
        <translation>Les exemples suivants seront insérés et exécutés dans le générateur de données</translation>
    </message>
    <message>
        <source>EXAMPLE %1</source>
        <translation>EXEMPLE %1</translation>
    </message>
</context>
<context>
    <name>ostrilo::LabelProductWindow</name>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Taille de l'étiquette</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Cannot be printed: %1</source>
        <translation>Impossible à imprimer : %1</translation>
    </message>
    <message>
        <source>cannot be printed: %1</source>
        <translation>impossible à imprimer : %1</translation>
    </message>
    <message>
        <source>Label product</source>
        <translation>Produit d'étiquettes</translation>
    </message>
    <message>
        <source>Type a part number, a brand or a size, e.g. L7160 or 63.5</source>
        <translation>Saisissez une référence, une marque ou une taille, par ex. L7160 ou 63.5</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Label products</source>
        <translation>Produits d'étiquettes</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>No label product matches.</source>
        <translation>Aucun produit d'étiquettes ne correspond.</translation>
    </message>
    <message>
        <source>%1 label products, %2 of them can be printed.</source>
        <translation>%1 produits d'étiquettes, dont %2 imprimables.</translation>
    </message>
</context>
<context>
    <name>ostrilo::MainWindow</name>
    <message>
        <source>Select printer...</source>
        <translation>Choisir l'imprimante...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Paper size...</source>
        <translation>Format du papier...</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>More &amp;options</source>
        <translation>Plus d'&amp;options</translation>
    </message>
    <message>
        <source>Milli&amp;meters</source>
        <translation>Milli&amp;mètres</translation>
    </message>
    <message>
        <source>Infor&amp;mation</source>
        <translation>In&amp;formations</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Pouces</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Barcode </source>
        <translation> Code-barres </translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>inutilisée</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Change font type</source>
        <translation>Changer la police</translation>
    </message>
    <message>
        <source>A&amp;uto</source>
        <translation>A&amp;uto</translation>
    </message>
    <message>
        <source>Module size: the narrowest bar, or the side of a square module</source>
        <translation>Taille du module : la barre la plus fine, ou le côté d'un module carré</translation>
    </message>
    <message>
        <source>Thic&amp;kness:</source>
        <translation>É&amp;paisseur :</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Barcode color</source>
        <translation>Couleur du code-barres</translation>
    </message>
    <message>
        <source>Show te&amp;xt</source>
        <translation>Afficher le te&amp;xte</translation>
    </message>
    <message>
        <source>Show t&amp;ype</source>
        <translation>Afficher le t&amp;ype</translation>
    </message>
    <message>
        <source>Add chec&amp;ksum</source>
        <translation>Ajouter la clé de &amp;contrôle</translation>
    </message>
    <message>
        <source>Draw peri&amp;meter</source>
        <translation>Tracer le ca&amp;dre</translation>
    </message>
    <message>
        <source> Distribution </source>
        <translation> Disposition </translation>
    </message>
    <message>
        <source>The label the first sheet starts at, counted row by row from the top left (1): the labels before it are already used</source>
        <translation>L'étiquette par laquelle commence la première planche, comptée ligne par ligne depuis le coin supérieur gauche (1) : les étiquettes précédentes sont déjà utilisées</translation>
    </message>
    <message>
        <source>centered</source>
        <translation>centré</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Taille de l'étiquette</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>Hau&amp;teur :</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>First &amp;label:</source>
        <translation>Première &amp;étiquette :</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes :</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Rangées :</translation>
    </message>
    <message>
        <source>Separation between labels</source>
        <translation>Espacement entre les étiquettes</translation>
    </message>
    <message>
        <source>Hori&amp;zontal:</source>
        <translation>Hori&amp;zontal :</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Vertical :</translation>
    </message>
    <message>
        <source>General page margin</source>
        <translation>Marge de la page</translation>
    </message>
    <message>
        <source>Horizo&amp;ntal:</source>
        <translation>Horizo&amp;ntale :</translation>
    </message>
    <message>
        <source>V&amp;ertical:</source>
        <translation>V&amp;erticale :</translation>
    </message>
    <message>
        <source>&amp;Data source</source>
        <translation>Source de &amp;données</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Real s&amp;heet</source>
        <translation>Planche &amp;réelle</translation>
    </message>
    <message>
        <source>The pages as they will be printed, with every code</source>
        <translation>Les pages telles qu'elles seront imprimées, avec chaque code</translation>
    </message>
    <message>
        <source>Print &amp;all</source>
        <translation>&amp;Tout imprimer</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Codes :</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Pages :</translation>
    </message>
    <message>
        <source>Codes per page:</source>
        <translation>Codes par page :</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About Ostrilo</source>
        <translation>À propos d'Ostrilo</translation>
    </message>
    <message>
        <source>%1 has no bar height: its size follows the thickness</source>
        <translation>%1 n'a pas de hauteur de barre : sa taille suit l'épaisseur</translation>
    </message>
    <message>
        <source>Ostrilo jobs (*.%1);;All files (*)</source>
        <translation>Travaux Ostrilo (*.%1);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Label &amp;product...</source>
        <translation>&amp;Produit d'étiquettes...</translation>
    </message>
    <message>
        <source>Choose a label product: fills the Distribution fields and chooses its paper</source>
        <translation>Choisir un produit d'étiquettes : remplit les champs de la disposition et choisit son papier</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Travail</translation>
    </message>
    <message>
        <source>Open or save a job, save the sheet as a label product, or go back to the defaults</source>
        <translation>Ouvrir ou enregistrer un travail, enregistrer la planche comme produit d'étiquettes, ou revenir aux valeurs par défaut</translation>
    </message>
    <message>
        <source>The printer used last time, "%1", is not there any more: choose a printer.</source>
        <translation>L'imprimante utilisée la dernière fois, « %1 », n'est plus là : choisissez une imprimante.</translation>
    </message>
    <message>
        <source>Label product</source>
        <translation>Produit d'étiquettes</translation>
    </message>
    <message>
        <source>The fields are those of %1 (%2, %3 on %4). Click to choose another label product.</source>
        <translation>Les champs sont ceux de %1 (%2, %3 sur %4). Cliquez pour choisir un autre produit d'étiquettes.</translation>
    </message>
    <message>
        <source>The job was opened, but these settings could not be taken and keep their former value:

%1</source>
        <translation>Le travail a été ouvert, mais ces réglages n'ont pas pu être repris et gardent leur valeur précédente :

%1</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Ouvrir un travail</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Travail %1 ouvert.</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Enregistrer le travail</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Travail enregistré dans %1.</translation>
    </message>
    <message>
        <source>Choose a printer and its paper first: a label product holds the size of its paper.</source>
        <translation>Choisissez d'abord une imprimante et son papier : un produit d'étiquettes contient la taille de son papier.</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>&amp;Brand:</source>
        <translation>&amp;Marque :</translation>
    </message>
    <message>
        <source>&amp;Part:</source>
        <translation>&amp;Référence :</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <source>A label product needs a brand and a part.</source>
        <translation>Un produit d'étiquettes a besoin d'une marque et d'une référence.</translation>
    </message>
    <message>
        <source>There is no folder for label products of your own.</source>
        <translation>Il n'y a pas de dossier pour vos propres produits d'étiquettes.</translation>
    </message>
    <message>
        <source>Replace label product</source>
        <translation>Remplacer le produit d'étiquettes</translation>
    </message>
    <message>
        <source>There is already a label product of your own called "%1". Replace it?</source>
        <translation>Il existe déjà un produit d'étiquettes à vous nommé « %1 ». Le remplacer ?</translation>
    </message>
    <message>
        <source>Label product %1 saved to %2.</source>
        <translation>Produit d'étiquettes %1 enregistré dans %2.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>Impossible d'ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;codes...</source>
        <translation>Ouvrir des &amp;codes...</translation>
    </message>
    <message>
        <source>&amp;Open job...</source>
        <translation>&amp;Ouvrir un travail...</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Travaux &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Save job</source>
        <translation>&amp;Enregistrer le travail</translation>
    </message>
    <message>
        <source>Save job &amp;as...</source>
        <translation>Enregistrer le travail &amp;sous...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Enregistrer comme &amp;modèle...</translation>
    </message>
    <message>
        <source>Reset to &amp;defaults</source>
        <translation>Revenir aux valeurs par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Print all</source>
        <translation>&amp;Tout imprimer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Paste codes</source>
        <translation>&amp;Coller des codes</translation>
    </message>
    <message>
        <source>&amp;Clear the list...</source>
        <translation>&amp;Vider la liste...</translation>
    </message>
    <message>
        <source>&amp;Data source...</source>
        <translation>Source de &amp;données...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Real sheet</source>
        <translation>Planche &amp;réelle</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>Page &amp;entière</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>&amp;Imprimante</translation>
    </message>
    <message>
        <source>&amp;Choose printer...</source>
        <translation>&amp;Choisir l'imprimante...</translation>
    </message>
    <message>
        <source>&amp;More options</source>
        <translation>&amp;Plus d'options</translation>
    </message>
    <message>
        <source>C&amp;alibration page...</source>
        <translation>Page de c&amp;alibrage...</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>In&amp;formations</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Generator help</source>
        <translation>Aide du &amp;générateur</translation>
    </message>
    <message>
        <source>&amp;About Ostrilo</source>
        <translation>À &amp;propos d'Ostrilo</translation>
    </message>
    <message>
        <source>The clipboard holds no codes.</source>
        <translation>Le presse-papiers ne contient aucun code.</translation>
    </message>
    <message>
        <source>"%1" holds no label product that can be used.</source>
        <translation>« %1 » ne contient aucun produit d'étiquettes utilisable.</translation>
    </message>
    <message>
        <source>Label &amp;product:</source>
        <translation>&amp;Produit d'étiquettes :</translation>
    </message>
    <message>
        <source>Label product %1 applied.</source>
        <translation>Produit d'étiquettes %1 appliqué.</translation>
    </message>
    <message>
        <source>Codes loaded from %1.</source>
        <translation>Codes chargés depuis %1.</translation>
    </message>
    <message>
        <source>Print the calibration page to a PDF file</source>
        <translation>Imprimer la page de calibrage dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The calibration page was printed. Lay it on a sheet of labels against the light, or measure its rulers from the paper's edges, and type the difference as the printer's offset.</source>
        <translation>La page de calibrage a été imprimée. Posez-la sur une planche d'étiquettes à contre-jour, ou mesurez ses règles depuis les bords du papier, et saisissez la différence comme décalage de l'imprimante.</translation>
    </message>
    <message>
        <source>Double-click: the pages as they will be printed</source>
        <translation>Double-clic : les pages telles qu'elles seront imprimées</translation>
    </message>
    <message>
        <source>Enter the codes to be printed...</source>
        <translation>Saisissez les codes à imprimer...</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Custom paper size</source>
        <translation>Format de papier personnalisé</translation>
    </message>
    <message>
        <source>Enter width [%1]</source>
        <translation>Saisissez la largeur [%1]</translation>
    </message>
    <message>
        <source>Enter height [%1]</source>
        <translation>Saisissez la hauteur [%1]</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Printing page...</source>
        <translation>Impression de la page...</translation>
    </message>
    <message>
        <source>Completed successfully</source>
        <translation>Terminé avec succès</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Impression de la page %1...</translation>
    </message>
    <message>
        <source>Completed successfully, %1 sheets were printed</source>
        <translation>Terminé avec succès, %1 planches ont été imprimées</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
    <message>
        <source>%1 code pasted at the end of the list.</source>
        <translation>%1 code collé à la fin de la liste.</translation>
    </message>
    <message>
        <source>%1 codes pasted at the end of the list.</source>
        <translation>%1 codes collés à la fin de la liste.</translation>
    </message>
    <message>
        <source>(red area is a non-printable zone)</source>
        <translation>(zone rouge : zone non imprimable)</translation>
    </message>
    <message>
        <source>(gray drawings may not reflect reality)</source>
        <translation>(les dessins gris peuvent différer de la réalité)</translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation>&amp;Tableau...</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Étiquettes :</translation>
    </message>
    <message>
        <source>Labels per page:</source>
        <translation>Étiquettes par page :</translation>
    </message>
    <message>
        <source>Open a table in the data source window, or choose its code list.</source>
        <translation>Ouvrez un tableau dans la fenêtre de la source de données, ou choisissez sa liste de codes.</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>comptage…</translation>
    </message>
    <message>
        <source>Reading the table; printing starts when it is read...</source>
        <translation>Lecture du tableau ; l’impression commence dès qu’il est lu...</translation>
    </message>
</context>
<context>
    <name>ostrilo::NoticeBar</name>
    <message>
        <source>&amp;Don't show this again</source>
        <translation>&amp;Ne plus afficher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Fermer l'avis</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>ostrilo::ReadinessQuestion</name>
    <message>
        <source>Some labels may not print or scan as they should:</source>
        <translation>Certaines étiquettes risquent de ne pas s'imprimer ou se lire correctement :</translation>
    </message>
    <message>
        <source>Print anyway?</source>
        <translation>Imprimer quand même ?</translation>
    </message>
    <message>
        <source>&amp;Print anyway</source>
        <translation>&amp;Imprimer quand même</translation>
    </message>
</context>
<context>
    <name>ostrilo::RealPreviewWindow</name>
    <message>
        <source>entry %1, "%2"</source>
        <translation>entrée %1, « %2 »</translation>
    </message>
    <message>
        <source>Label %1, %2: %3</source>
        <translation>Étiquette %1, %2 : %3</translation>
    </message>
    <message>
        <source>used</source>
        <translation>utilisée</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous page (Page Up)</source>
        <translation>Page précédente (Page préc.)</translation>
    </message>
    <message>
        <source>Next page (Page Down)</source>
        <translation>Page suivante (Page suiv.)</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Type a page number</source>
        <translation>Saisissez un numéro de page</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Print every page</source>
        <translation>Imprimer toutes les pages</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Page entière</translation>
    </message>
    <message>
        <source>The whole page in view</source>
        <translation>Toute la page visible</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Largeur de page</translation>
    </message>
    <message>
        <source>The page's width in view</source>
        <translation>Toute la largeur de la page visible</translation>
    </message>
    <message>
        <source>The real size of the paper</source>
        <translation>La taille réelle du papier</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl −, Ctrl and the wheel)</source>
        <translation>Zoom arrière (Ctrl −, Ctrl et la molette)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl +, Ctrl and the wheel)</source>
        <translation>Zoom avant (Ctrl +, Ctrl et la molette)</translation>
    </message>
    <message>
        <source>Schematic</source>
        <translation>Schéma</translation>
    </message>
    <message>
        <source>Back to the schematic of the sheet</source>
        <translation>Revenir au schéma de la planche</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>No codes to print: the list is empty</source>
        <translation>Aucun code à imprimer : la liste est vide</translation>
    </message>
    <message>
        <source>Drawing page %1…</source>
        <translation>Dessin de la page %1…</translation>
    </message>
    <message>
        <source>Label %1 (%2) is marked in red: %3.</source>
        <translation>L'étiquette %1 (%2) est marquée en rouge : %3.</translation>
    </message>
    <message>
        <source>%1 labels of this page are marked in red (point at one to see why); label %2 (%3): %4.</source>
        <translation>%1 étiquettes de cette page sont marquées en rouge (pointez-en une pour voir pourquoi) ; étiquette %2 (%3) : %4.</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>sur %1</translation>
    </message>
    <message>
        <source>The red area is a non-printable zone.</source>
        <translation>La zone rouge n'est pas imprimable.</translation>
    </message>
    <message>
        <source>Labels 1 to %1 are used: the first sheet starts at label %2.</source>
        <translation>Les étiquettes 1 à %1 sont utilisées : la première planche commence à l'étiquette %2.</translation>
    </message>
    <message>
        <source>grade %1</source>
        <translation>note %1</translation>
    </message>
    <message>
        <source>Label %1, entry %2: %3</source>
        <translation>Étiquette %1, entrée %2 : %3</translation>
    </message>
    <message>
        <source>Label %1, entry %2: %3: %4</source>
        <translation>Étiquette %1, entrée %2 : %3 : %4</translation>
    </message>
</context>
<context>
    <name>ostrilo::TablePage</name>
    <message>
        <source>{%1} in a template</source>
        <translation>{%1} dans un modèle</translation>
    </message>
    <message>
        <source>A CSV, ODS or XLSX file</source>
        <translation>Un fichier CSV, ODS ou XLSX</translation>
    </message>
    <message>
        <source>Table file</source>
        <translation>Fichier du tableau</translation>
    </message>
    <message>
        <source>&amp;Open table...</source>
        <translation>&amp;Ouvrir un tableau...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Barre verticale</translation>
    </message>
    <message>
        <source>&amp;First row holds the column names</source>
        <translation>La &amp;première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Feuille :</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>The table's first rows</source>
        <translation>Les premières lignes du tableau</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Ouvrir un tableau</translation>
    </message>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.ods *.xlsx);;All files (*)</source>
        <translation>Tableaux (*.csv *.tsv *.txt *.ods *.xlsx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open a table: each row makes a label, its columns fill the Fields of the main window.</source>
        <translation>Ouvrez un tableau : chaque ligne donne une étiquette, ses colonnes remplissent les champs de la fenêtre principale.</translation>
    </message>
    <message>
        <source>The first %1 rows of %2</source>
        <translation>Les %1 premières lignes de %2</translation>
    </message>
    <message>
        <source>%1 rows of %2</source>
        <translation>%1 lignes de %2</translation>
    </message>
</context>
<context>
    <name>ostrilo::VerifyAction</name>
    <message>
        <source>Choose a printer first: the labels are verified at its resolution.</source>
        <translation>Choisissez d'abord une imprimante : les étiquettes sont vérifiées à sa résolution.</translation>
    </message>
    <message>
        <source>Read every label back as it will print and grade it, before printing</source>
        <translation>Relire chaque étiquette telle qu'elle sera imprimée et la noter, avant l'impression</translation>
    </message>
    <message>
        <source>Verify the labels when printing, and ask before printing labels below the chosen grade</source>
        <translation>Vérifier les étiquettes à l'impression et demander avant d'imprimer des étiquettes sous la note choisie</translation>
    </message>
    <message>
        <source>Print without asking from grade %1</source>
        <translation>Imprimer sans demander à partir de la note %1</translation>
    </message>
    <message>
        <source>There are no codes to verify.</source>
        <translation>Il n'y a aucun code à vérifier.</translation>
    </message>
    <message>
        <source>Verifying labels...</source>
        <translation>Vérification des étiquettes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Verifying labels: %1 of %2</source>
        <translation>Vérification des étiquettes : %1 sur %2</translation>
    </message>
    <message>
        <source>Verified %1 labels: A %2, B %3, C %4, F %5, not verifiable %6</source>
        <translation>%1 étiquettes vérifiées : A %2, B %3, C %4, F %5, non vérifiables %6</translation>
    </message>
    <message>
        <source>Entry %1, "%2": %3 — %4</source>
        <translation>Entrée %1, « %2 » : %3 — %4</translation>
    </message>
    <message>
        <source>... and %1 more labels below A</source>
        <translation>... et %1 autres étiquettes sous A</translation>
    </message>
    <message>
        <source>A: reads as printed and with the bars one dot wider and narrower; B: as printed and one of these; C: as printed only; F: not at all. Ostrilo's own margins against print gain, not ISO/IEC 15416 grades.</source>
        <translation>A : se lit tel qu'imprimé et avec les barres plus larges et plus étroites d'un point ; B : tel qu'imprimé et dans l'un des deux ; C : tel qu'imprimé seulement ; F : pas du tout. Marges propres à Ostrilo contre l'engraissement, pas des notes ISO/IEC 15416.</translation>
    </message>
    <message>
        <source>%1 labels are below grade %2.</source>
        <translation>%1 étiquettes sont sous la note %2.</translation>
    </message>
    <message>
        <source>Print anyway</source>
        <translation>Imprimer quand même</translation>
    </message>
    <message>
        <source>Do not print</source>
        <translation>Ne pas imprimer</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Verify &amp;before printing</source>
        <translation>Vérifier &amp;avant d'imprimer</translation>
    </message>
</context>
</TS>