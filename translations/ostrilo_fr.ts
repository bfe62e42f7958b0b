<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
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
        <source>Table and fields...</source>
        <translation>Tableau et champs...</translation>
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
    <name>ostrilo::TableWindow</name>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>A CSV, ODS or XLSX file</source>
        <translation>Un fichier CSV, ODS ou XLSX</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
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
        <source>First row holds the column names</source>
        <translation>La première ligne contient les noms des colonnes</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Feuille :</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Champs</translation>
    </message>
    <message>
        <source>e.g. {sku} or (01){gtin}(10){batch}</source>
        <translation>p. ex. {sku} ou (01){gtin}(10){batch}</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Code-barres :</translation>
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
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Text line %1:</source>
        <translation>Ligne de texte %1 :</translation>
    </message>
    <message>
        <source>Quantity column:</source>
        <translation>Colonne de quantité :</translation>
    </message>
    <message>
        <source>every row; or e.g. 2-50</source>
        <translation>toutes les lignes ; ou p. ex. 2-50</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Print the table instead of the code list</source>
        <translation>Imprimer le tableau au lieu de la liste de codes</translation>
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
        <source>(one label per row)</source>
        <translation>(une étiquette par ligne)</translation>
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