<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>Barcode</name>
    <message>
        <source>Barcode must be numeric</source>
        <translation>Der Barcode muss aus Ziffern bestehen</translation>
    </message>
    <message>
        <source>Barcode: symbol too wide (%1 dots)</source>
        <translation>Barcode: Das Symbol ist zu breit (%1 Punkte)</translation>
    </message>
    <message>
        <source>Barcode: %1 cannot encode the character "%2" at position %3</source>
        <translation>Barcode: %1 kann das Zeichen „%2“ an Position %3 nicht kodieren</translation>
    </message>
    <message>
        <source>Barcode: %1 cannot encode the character with code %2 at position %3</source>
        <translation>Barcode: %1 kann das Zeichen mit dem Code %2 an Position %3 nicht kodieren</translation>
    </message>
    <message>
        <source>Barcode: %1</source>
        <translation>Barcode: %1</translation>
    </message>
    <message>
        <source>Barcode: symbol too large to draw</source>
        <translation>Barcode: Das Symbol ist zu groß zum Zeichnen</translation>
    </message>
    <message>
        <source>%1 check digit of the element (%2) %3 is wrong: the last digit should be %4 ("Add checksum" computes it for the element given without it)</source>
        <translation>%1-Prüfziffer des Elements (%2) %3 ist falsch: Die letzte Ziffer müsste %4 sein („Prüfziffer anfügen“ berechnet sie für das Element, wenn es ohne sie angegeben ist)</translation>
    </message>
    <message>
        <source>%1 check digit of %2 is wrong: the last digit should be %3 ("Add checksum" computes it)</source>
        <translation>%1-Prüfziffer von %2 ist falsch: Die letzte Ziffer müsste %3 sein („Prüfziffer anfügen“ berechnet sie)</translation>
    </message>
    <message>
        <source>QR Code: the text is not a GS1 Digital Link address: %1</source>
        <translation>QR Code: Der Text ist keine GS1-Digital-Link-Adresse: %1</translation>
    </message>
    <message>
        <source>the check digit of (%1) %2 is %3, it should be %4</source>
        <translation>die Prüfziffer von (%1) %2 ist %3, sie müsste %4 sein</translation>
    </message>
    <message>
        <source>(%1) takes %2 digits, not "%3"</source>
        <translation>(%1) nimmt %2 Ziffern auf, nicht „%3“</translation>
    </message>
    <message>
        <source>(%1) takes 1 to %2 characters, not "%3"</source>
        <translation>(%1) nimmt 1 bis %2 Zeichen auf, nicht „%3“</translation>
    </message>
    <message>
        <source>(%1) cannot hold the character "%2" (in "%3")</source>
        <translation>(%1) kann das Zeichen „%2“ nicht aufnehmen (in „%3“)</translation>
    </message>
    <message>
        <source>"%1" is not an application identifier of 2 to 4 digits</source>
        <translation>„%1“ ist kein Datenbezeichner (Application Identifier) aus 2 bis 4 Ziffern</translation>
    </message>
    <message>
        <source>(%1) begins with 13 digits, not "%2"</source>
        <translation>(%1) beginnt mit 13 Ziffern, nicht „%2“</translation>
    </message>
    <message>
        <source>(%1) %2 is not a date YYMMDD</source>
        <translation>(%1) %2 ist kein Datum JJMMTT</translation>
    </message>
    <message>
        <source>it does not begin with https:// or http://</source>
        <translation>sie beginnt nicht mit https:// oder http://</translation>
    </message>
    <message>
        <source>it names no domain and path</source>
        <translation>sie nennt weder Domain noch Pfad</translation>
    </message>
    <message>
        <source>its path names no primary key such as /01/ and a GTIN</source>
        <translation>ihr Pfad nennt keinen Primärschlüssel wie /01/ mit einer GTIN</translation>
    </message>
    <message>
        <source>the path ends with "%1" without its value</source>
        <translation>der Pfad endet mit „%1“ ohne dessen Wert</translation>
    </message>
    <message>
        <source>%1 cannot encode the character "%2" at position %3</source>
        <translation>%1 kann das Zeichen „%2“ an Position %3 nicht kodieren</translation>
    </message>
    <message>
        <source>%1 cannot encode the character with code %2 at position %3</source>
        <translation>%1 kann das Zeichen mit dem Code %2 an Position %3 nicht kodieren</translation>
    </message>
    <message>
        <source>%1 cannot encode the text at position %2: %3</source>
        <translation>%1 kann den Text an Position %2 nicht kodieren: %3</translation>
    </message>
    <message>
        <source>the text must begin with an application identifier in brackets, such as (01)</source>
        <translation>der Text muss mit einem Datenbezeichner in Klammern beginnen, etwa (01)</translation>
    </message>
    <message>
        <source>the bracket is not closed</source>
        <translation>die Klammer wird nicht geschlossen</translation>
    </message>
    <message>
        <source>"(%1)" is not an application identifier of 2 to 4 digits</source>
        <translation>„(%1)“ ist kein Datenbezeichner (Application Identifier) aus 2 bis 4 Ziffern</translation>
    </message>
    <message>
        <source>the element (%1) has no data</source>
        <translation>das Element (%1) hat keine Daten</translation>
    </message>
    <message>
        <source>the bracket has no opening bracket</source>
        <translation>zu der Klammer gibt es keine öffnende Klammer</translation>
    </message>
    <message>
        <source>%1 in the element %2</source>
        <translation>%1 im Element %2</translation>
    </message>
    <message>
        <source>the check digit is %1, it should be %2</source>
        <translation>die Prüfziffer ist %1, sie müsste %2 sein</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters; the text has %3</source>
        <translation>%1 nimmt höchstens %2 Zeichen auf; der Text hat %3</translation>
    </message>
    <message>
        <source>%1: the text is too long for the largest symbol (%2 characters)</source>
        <translation>%1: Der Text ist zu lang für das größte Symbol (%2 Zeichen)</translation>
    </message>
    <message>
        <source>%1 cannot encode the text: %2</source>
        <translation>%1 kann den Text nicht kodieren: %2</translation>
    </message>
    <message>
        <source>%1 cannot encode an empty text</source>
        <translation>%1 kann keinen leeren Text kodieren</translation>
    </message>
    <message>
        <source>not enough memory to encode a %1 symbol</source>
        <translation>nicht genug Speicher, um ein %1-Symbol zu kodieren</translation>
    </message>
    <message>
        <source>%1 cannot encode the text</source>
        <translation>%1 kann den Text nicht kodieren</translation>
    </message>
    <message>
        <source>%1 has no options ("%2" given)</source>
        <translation>%1 hat keine Optionen („%2“ angegeben)</translation>
    </message>
    <message>
        <source>%1 has no option "%2"; its options are: %3</source>
        <translation>%1 hat keine Option „%2“; seine Optionen sind: %3</translation>
    </message>
    <message>
        <source>%1: "%2" is not a value of the option %3; it takes %4</source>
        <translation>%1: „%2“ ist kein Wert der Option %3; sie nimmt %4</translation>
    </message>
    <message>
        <source>"%1" is not an option of the form NAME=VALUE, such as ecc=H</source>
        <translation>„%1“ ist keine Option der Form NAME=WERT, etwa ecc=H</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Nicht genug Speicher für ein Bild von %1 × %2 Punkten</translation>
    </message>
    <message>
        <source>Choose a printer before printing the calibration page</source>
        <translation>Wählen Sie einen Drucker, bevor Sie die Kalibrierungsseite drucken</translation>
    </message>
</context>
<context>
    <name>Generator</name>
    <message>
        <source>it names no file; the line is left out</source>
        <translation>sie nennt keine Datei; die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>the file "%1" is a link to nothing; the line is left out</source>
        <translation>die Datei „%1“ ist eine Verknüpfung ins Leere; die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>the file "%1" does not exist; the line is left out</source>
        <translation>die Datei „%1“ gibt es nicht; die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>"%1" is a folder, not a file; the line is left out</source>
        <translation>„%1“ ist ein Ordner, keine Datei; die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>line %1, "%2": %3</source>
        <translation>Zeile %1, „%2“: %3</translation>
    </message>
    <message>
        <source>line %1, "%2": "%3" is not a whole number from -2147483648 to 2147483647; %4 is taken</source>
        <translation>Zeile %1, „%2“: „%3“ ist keine ganze Zahl von -2147483648 bis 2147483647; %4 wird genommen</translation>
    </message>
    <message>
        <source>%1 is outside the whole numbers from -2147483648 to 2147483647, so the sequence runs over letters</source>
        <translation>%1 liegt außerhalb der ganzen Zahlen von -2147483648 bis 2147483647, daher läuft die Folge über Buchstaben</translation>
    </message>
    <message>
        <source>%1 is outside the whole numbers from -2147483648 to 2147483647, so the random values are letters</source>
        <translation>%1 liegt außerhalb der ganzen Zahlen von -2147483648 bis 2147483647, daher sind die Zufallswerte Buchstaben</translation>
    </message>
    <message>
        <source>"%1" is not a command; the line is left out</source>
        <translation>„%1“ ist kein Befehl; die Zeile wird übergangen</translation>
    </message>
    <message>
        <source>the number of codes "%1" is not a whole number from 0 to 2147483647; 1 is taken</source>
        <translation>die Anzahl der Codes „%1“ ist keine ganze Zahl von 0 bis 2147483647; 1 wird genommen</translation>
    </message>
    <message>
        <source>Cannot generate %1 codes: at most %2 codes can be generated in one run.</source>
        <translation>%1 Codes können nicht erzeugt werden: In einem Durchlauf lassen sich höchstens %2 Codes erzeugen.</translation>
    </message>
    <message>
        <source>Cannot insert %1 blank labels: at most %2 blank labels can be inserted in one run.</source>
        <translation>%1 leere Etiketten können nicht eingefügt werden: In einem Durchlauf lassen sich höchstens %2 leere Etiketten einfügen.</translation>
    </message>
    <message>
        <source>Cannot generate these codes: together they would be longer than %1 characters, the most one run can make. Nothing was added.</source>
        <translation>Diese Codes können nicht erzeugt werden: Zusammen wären sie länger als %1 Zeichen, das Höchste, was ein Durchlauf erzeugen kann. Es wurde nichts hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>GeneratorHelp</name>
    <message>
        <source>Generates a cyclic sequence of numbers or letters.</source>
        <translation>Erzeugt eine zyklische Folge von Zahlen oder Buchstaben.</translation>
    </message>
    <message>
        <source> The letters are inserted in uppercase.</source>
        <translation> Buchstaben werden als Großbuchstaben eingefügt.</translation>
    </message>
    <message>
        <source>  Examples:</source>
        <translation>  Beispiele:</translation>
    </message>
    <message>
        <source>   Sequence of numbers from 000 to 999</source>
        <translation>   Zahlenfolge von 000 bis 999</translation>
    </message>
    <message>
        <source>   Sequence from 00 to 99, step by 2, each one repeated 3 times</source>
        <translation>   Folge von 00 bis 99, Schrittweite 2, jeder Wert 3-mal wiederholt</translation>
    </message>
    <message>
        <source>   Decreasing sequence of numbers from 50 to 45</source>
        <translation>   Fallende Zahlenfolge von 50 bis 45</translation>
    </message>
    <message>
        <source>   Sequence of letters from aa to cc, each one repeated 2 times</source>
        <translation>   Buchstabenfolge von aa bis cc, jeder Wert 2-mal wiederholt</translation>
    </message>
    <message>
        <source>   Decreasing sequence from zzz to aaa, step by -2</source>
        <translation>   Fallende Folge von zzz bis aaa, Schrittweite -2</translation>
    </message>
    <message>
        <source>Inserts a constant datum.</source>
        <translation>Fügt einen festen Wert ein.</translation>
    </message>
    <message>
        <source>   The datum "A3" is inserted without quotes</source>
        <translation>   Der Wert "A3" wird ohne Anführungszeichen eingefügt</translation>
    </message>
    <message>
        <source>   The datum " 1 2 " is inserted preserving blank spaces</source>
        <translation>   Der Wert " 1 2 " wird mit seinen Leerzeichen eingefügt</translation>
    </message>
    <message>
        <source>Generates random numbers and letters.</source>
        <translation>Erzeugt zufällige Zahlen und Buchstaben.</translation>
    </message>
    <message>
        <source>   Random number from 00 to 99, each one repeated 3 times</source>
        <translation>   Zufallszahl von 00 bis 99, jede 3-mal wiederholt</translation>
    </message>
    <message>
        <source>   e.g.: 44, 44, 44, 05, 05, 05, 23, 23, 23...</source>
        <translation>   z. B.: 44, 44, 44, 05, 05, 05, 23, 23, 23...</translation>
    </message>
    <message>
        <source>   Random number from 100 to 999</source>
        <translation>   Zufallszahl von 100 bis 999</translation>
    </message>
    <message>
        <source>   e.g.: 876, 192, 342, 724, 763, 247, 982, 455...</source>
        <translation>   z. B.: 876, 192, 342, 724, 763, 247, 982, 455...</translation>
    </message>
    <message>
        <source>   Random letters from AA to ZZ, each one repeated 2 times</source>
        <translation>   Zufällige Buchstaben von AA bis ZZ, jeder 2-mal wiederholt</translation>
    </message>
    <message>
        <source>   e.g.: SW, SW, UY, UY, KA, KA, GV, GV, CM, CM...</source>
        <translation>   z. B.: SW, SW, UY, UY, KA, KA, GV, GV, CM, CM...</translation>
    </message>
    <message>
        <source>   Three random digits or letters from 0 to F (0-9 and A-F)</source>
        <translation>   Drei zufällige Ziffern oder Buchstaben von 0 bis F (0-9 und A-F)</translation>
    </message>
    <message>
        <source>   e.g.: F2A, 45C, 2AB, E94, 0D7, 34B, EDF...</source>
        <translation>   z. B.: F2A, 45C, 2AB, E94, 0D7, 34B, EDF...</translation>
    </message>
    <message>
        <source>Inserts the current date and time using a specific format.</source>
        <translation>Fügt das aktuelle Datum und die Uhrzeit in einem bestimmten Format ein.</translation>
    </message>
    <message>
        <source>  Examples (for 04:01:07.914 p.m. aug 17, 2011):</source>
        <translation>  Beispiele (für den 17. August 2011, 16:01:07,914 Uhr):</translation>
    </message>
    <message>
        <source>   Results e.g.: 160107 110817</source>
        <translation>   Ergibt z. B.: 160107 110817</translation>
    </message>
    <message>
        <source>   Results e.g.: 1617 11817</source>
        <translation>   Ergibt z. B.: 1617 11817</translation>
    </message>
    <message>
        <source>   Results e.g.: 040107914 pm Wed 17 Aug 2011</source>
        <translation>   Ergibt z. B.: 040107914 pm Wed 17 Aug 2011</translation>
    </message>
    <message>
        <source>Inserts data from text file, one per line.</source>
        <translation>Fügt Werte aus einer Textdatei ein, einen je Zeile.</translation>
    </message>
    <message>
        <source> The data is inserted without any additional processing.</source>
        <translation> Die Werte werden unverändert eingefügt.</translation>
    </message>
    <message>
        <source>   Each value repeated 2 times</source>
        <translation>   Jeder Wert 2-mal wiederholt</translation>
    </message>
    <message>
        <source>   e.g.: 00DAW001, 00DAW001, 00DAW002, 00DAW002...</source>
        <translation>   z. B.: 00DAW001, 00DAW001, 00DAW002, 00DAW002...</translation>
    </message>
    <message>
        <source>Inserts data from CSV file.</source>
        <translation>Fügt Werte aus einer CSV-Datei ein.</translation>
    </message>
    <message>
        <source> The column parameter starts with 1.</source>
        <translation> Die Spalten werden ab 1 gezählt.</translation>
    </message>
    <message>
        <source>   Semicolon-delimited CSV file.</source>
        <translation>   CSV-Datei mit Semikolon als Trennzeichen.</translation>
    </message>
    <message>
        <source>   Values are extracted from column 3, each one repeated 2 times.</source>
        <translation>   Die Werte werden aus Spalte 3 gelesen, jeder 2-mal wiederholt.</translation>
    </message>
    <message>
        <source>   e.g.: Content in the CSV file:</source>
        <translation>   z. B.: Inhalt der CSV-Datei:</translation>
    </message>
    <message>
        <source>           Result:</source>
        <translation>           Ergebnis:</translation>
    </message>
    <message>
        <source>   Comma-delimited CSV file</source>
        <translation>   CSV-Datei mit Komma als Trennzeichen</translation>
    </message>
    <message>
        <source>   TAB-delimited CSV file (default)</source>
        <translation>   CSV-Datei mit Tabulator als Trennzeichen (Standard)</translation>
    </message>
    <message>
        <source>Inserts blank labels after every certain number of codes.</source>
        <translation>Fügt nach jeweils einer bestimmten Anzahl von Codes leere Etiketten ein.</translation>
    </message>
    <message>
        <source>  Example:</source>
        <translation>  Beispiel:</translation>
    </message>
    <message>
        <source>   Inserts 2 blank codes every 5 codes.</source>
        <translation>   Fügt nach je 5 Codes 2 leere Codes ein.</translation>
    </message>
    <message>
        <source>Indicates how many codes will be generated.</source>
        <translation>Gibt an, wie viele Codes erzeugt werden.</translation>
    </message>
    <message>
        <source> This command overrides any value in the text box (Number).</source>
        <translation> Dieser Befehl hat Vorrang vor dem Wert im Textfeld (Anzahl).</translation>
    </message>
    <message>
        <source>d: Displays the day (1-31).</source>
        <translation>d: Zeigt den Tag (1-31).</translation>
    </message>
    <message>
        <source>dd: Displays the day (01-31).</source>
        <translation>dd: Zeigt den Tag (01-31).</translation>
    </message>
    <message>
        <source>ddd: Displays the day as an abbreviation (Sun-Sat).</source>
        <translation>ddd: Zeigt den Wochentag abgekürzt (Sun-Sat).</translation>
    </message>
    <message>
        <source>dddd: Displays the day as a full name (Sunday-Saturday).</source>
        <translation>dddd: Zeigt den Wochentag ausgeschrieben (Sunday-Saturday).</translation>
    </message>
    <message>
        <source>m: Displays the month as a number without a leading zero (1-12).</source>
        <translation>m: Zeigt den Monat als Zahl ohne führende Null (1-12).</translation>
    </message>
    <message>
        <source>mm: Displays the month as a number with a leading zero (01-12).</source>
        <translation>mm: Zeigt den Monat als Zahl mit führender Null (01-12).</translation>
    </message>
    <message>
        <source>mmm: Displays the month as an abbreviation (Jan-Dec).</source>
        <translation>mmm: Zeigt den Monat abgekürzt (Jan-Dec).</translation>
    </message>
    <message>
        <source>mmmm: Displays the month as a full name (January-December).</source>
        <translation>mmmm: Zeigt den Monat ausgeschrieben (January-December).</translation>
    </message>
    <message>
        <source>yy: Displays the year as a two-digit number (00-99).</source>
        <translation>yy: Zeigt das Jahr zweistellig (00-99).</translation>
    </message>
    <message>
        <source>yyyy: Displays the year as a four-digit number (0000-9999).</source>
        <translation>yyyy: Zeigt das Jahr vierstellig (0000-9999).</translation>
    </message>
    <message>
        <source>h: Displays the hour without a leading zero (0-23).</source>
        <translation>h: Zeigt die Stunde ohne führende Null (0-23).</translation>
    </message>
    <message>
        <source>hh: Displays the hour with a leading zero (00-23).</source>
        <translation>hh: Zeigt die Stunde mit führender Null (00-23).</translation>
    </message>
    <message>
        <source>n: Displays the minute without a leading zero (0-59).</source>
        <translation>n: Zeigt die Minute ohne führende Null (0-59).</translation>
    </message>
    <message>
        <source>nn: Displays the minute with a leading zero (00-59).</source>
        <translation>nn: Zeigt die Minute mit führender Null (00-59).</translation>
    </message>
    <message>
        <source>s: Displays the second without a leading zero (0-59).</source>
        <translation>s: Zeigt die Sekunde ohne führende Null (0-59).</translation>
    </message>
    <message>
        <source>ss: Displays the second with a leading zero (00-59).</source>
        <translation>ss: Zeigt die Sekunde mit führender Null (00-59).</translation>
    </message>
    <message>
        <source>z: Displays the millisecond without a leading zero (0-999).</source>
        <translation>z: Zeigt die Millisekunde ohne führende Nullen (0-999).</translation>
    </message>
    <message>
        <source>zzz: Displays the millisecond with a leading zero (000-999).</source>
        <translation>zzz: Zeigt die Millisekunde mit führenden Nullen (000-999).</translation>
    </message>
    <message>
        <source>am/pm: Uses the 12-hour format, and displays 'am' or 'pm'.</source>
        <translation>am/pm: Verwendet das 12-Stunden-Format und zeigt „am“ oder „pm“.</translation>
    </message>
    <message>
        <source>a/p: Uses the 12-hour format, and displays 'a' or 'p'.</source>
        <translation>a/p: Verwendet das 12-Stunden-Format und zeigt „a“ oder „p“.</translation>
    </message>
    <message>
        <source>ampm: Uses the 12-hour format, and displays the default AM/PM indicator.</source>
        <translation>ampm: Verwendet das 12-Stunden-Format und zeigt die übliche AM/PM-Angabe.</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>%1 is neither true nor false</source>
        <translation>%1 ist weder true noch false</translation>
    </message>
    <message>
        <source>%1 is not a list of texts</source>
        <translation>%1 ist keine Liste von Texten</translation>
    </message>
    <message>
        <source>entry %1 (%2) is not a text</source>
        <translation>Eintrag %1 (%2) ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not a length</source>
        <translation>%1 ist keine Länge</translation>
    </message>
    <message>
        <source>%1 is not a length above 0 and up to %2 %3</source>
        <translation>%1 ist keine Länge über 0 bis höchstens %2 %3</translation>
    </message>
    <message>
        <source>%1 is not a length within ± %2 %3</source>
        <translation>%1 ist keine Länge innerhalb von ± %2 %3</translation>
    </message>
    <message>
        <source>%1 is not a whole number from 1 to %2</source>
        <translation>%1 ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>%1 is not a colour of the form #RRGGBB</source>
        <translation>%1 ist keine Farbe der Form #RRGGBB</translation>
    </message>
    <message>
        <source>%1 is not one of %2</source>
        <translation>%1 ist keines von %2</translation>
    </message>
    <message>
        <source>%1 is not a symbology of the list (for example "Code 128B")</source>
        <translation>%1 ist keine Symbologie der Liste (zum Beispiel „Code 128B“)</translation>
    </message>
    <message>
        <source>%1 is not a set of options such as {"ecc": "H"}</source>
        <translation>%1 ist keine Menge von Optionen wie {"ecc": "H"}</translation>
    </message>
    <message>
        <source>the value of "%1" (%2) is not a text</source>
        <translation>der Wert von „%1“ (%2) ist kein Text</translation>
    </message>
    <message>
        <source>%1 is not a list of text lines</source>
        <translation>%1 ist keine Liste von Textzeilen</translation>
    </message>
    <message>
        <source>%1 text lines are more than the %2 a label has</source>
        <translation>%1 Textzeilen sind mehr als die %2, die ein Etikett hat</translation>
    </message>
    <message>
        <source>text line %1: %2</source>
        <translation>Textzeile %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a text line</source>
        <translation>%1 ist keine Textzeile</translation>
    </message>
    <message>
        <source>its template is not a text</source>
        <translation>ihre Vorlage ist kein Text</translation>
    </message>
    <message>
        <source>its size %1 is not a size from 6 to 72 points</source>
        <translation>ihre Größe %1 ist keine Größe von 6 bis 72 Punkt</translation>
    </message>
    <message>
        <source>"bold" is %1, neither true nor false</source>
        <translation>„bold“ ist %1, weder true noch false</translation>
    </message>
    <message>
        <source>"%1" is %2, none of %3, %4, %5</source>
        <translation>„%1“ ist %2, keines von %3, %4, %5</translation>
    </message>
    <message>
        <source>%1 is not a resolution of the form 600x600</source>
        <translation>%1 ist keine Auflösung der Form 600x600</translation>
    </message>
    <message>
        <source>%1 is not a number of copies from 1 to 9999</source>
        <translation>%1 ist keine Anzahl von Kopien von 1 bis 9999</translation>
    </message>
    <message>
        <source>%1 is not a font name</source>
        <translation>%1 ist kein Schriftname</translation>
    </message>
    <message>
        <source>%1 is not a font size from 1 to %2 pixels</source>
        <translation>%1 ist keine Schriftgröße von 1 bis %2 Pixeln</translation>
    </message>
    <message>
        <source>%1 is not a font size from 1 to %2 points</source>
        <translation>%1 ist keine Schriftgröße von 1 bis %2 Punkt</translation>
    </message>
    <message>
        <source>%1 is none of comma, semicolon, tab, pipe, auto</source>
        <translation>%1 ist keines von comma, semicolon, tab, pipe, auto</translation>
    </message>
    <message>
        <source>%1, line %2: this is not a job file (%3)</source>
        <translation>%1, Zeile %2: Dies ist keine Auftragsdatei (%3)</translation>
    </message>
    <message>
        <source>%1: this is not a job file (it does not begin with "format": "%2")</source>
        <translation>%1: Dies ist keine Auftragsdatei (sie beginnt nicht mit "format": "%2")</translation>
    </message>
    <message>
        <source>%1: the field "version" is missing; it is read as version %2</source>
        <translation>%1: Das Feld „version“ fehlt; es wird als Version %2 gelesen</translation>
    </message>
    <message>
        <source>%1: field "version": %2 is not a format version; it is read as version %3</source>
        <translation>%1: Feld „version“: %2 ist keine Formatversion; es wird als Version %3 gelesen</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Ostrilo (job format %2; this one reads %3): the fields it knows are taken</source>
        <translation>%1 wurde von einer neueren Version von Ostrilo geschrieben (Auftragsformat %2; diese liest %3): Die bekannten Felder werden übernommen</translation>
    </message>
    <message>
        <source>%1: field "%2" is not taken: the unit it is in could not be read</source>
        <translation>%1: Das Feld „%2“ wird nicht übernommen: Seine Einheit konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: field "%2" is not a field of a job; it is left out</source>
        <translation>%1: Das Feld „%2“ ist kein Feld eines Auftrags; es wird übergangen</translation>
    </message>
    <message>
        <source>Cannot save the job "%1": %2</source>
        <translation>Der Auftrag „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>printer "%1" has no paper "%2"; its papers are: %3</source>
        <translation>der Drucker „%1“ hat kein Papier „%2“; seine Papiere sind: %3</translation>
    </message>
    <message>
        <source>'%1' is not WIDTHxHEIGHT in %2</source>
        <translation>„%1“ ist nicht BREITExHÖHE in %2</translation>
    </message>
    <message>
        <source>printer "%1" takes no custom paper size</source>
        <translation>der Drucker „%1“ nimmt kein eigenes Papierformat an</translation>
    </message>
    <message>
        <source>printer "%1" is not available: %2; the printers are: %3</source>
        <translation>der Drucker „%1“ ist nicht verfügbar: %2; die Drucker sind: %3</translation>
    </message>
    <message>
        <source>there is no printer "%1"; the printers are: %2</source>
        <translation>es gibt keinen Drucker „%1“; die Drucker sind: %2</translation>
    </message>
    <message>
        <source>'%1' is neither portrait nor landscape</source>
        <translation>„%1“ ist weder portrait noch landscape</translation>
    </message>
    <message>
        <source>printer "%1" does not let the orientation be set</source>
        <translation>beim Drucker „%1“ lässt sich die Ausrichtung nicht einstellen</translation>
    </message>
    <message>
        <source>printer "%1" has no resolution '%2'; it has: %3</source>
        <translation>der Drucker „%1“ hat keine Auflösung „%2“; er hat: %3</translation>
    </message>
    <message>
        <source>'%1' is not one of %2</source>
        <translation>„%1“ ist keines von %2</translation>
    </message>
    <message>
        <source>printer "%1" has no paper source "%2"; its sources are: %3</source>
        <translation>der Drucker „%1“ hat keine Papierzufuhr „%2“; seine Zufuhren sind: %3</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>%1 "%2" is not a length</source>
        <translation>%1 „%2“ ist keine Länge</translation>
    </message>
    <message>
        <source>%1 "%2" is not a length above 0 and up to %3 m</source>
        <translation>%1 „%2“ ist keine Länge über 0 bis höchstens %3 m</translation>
    </message>
    <message>
        <source>%1 "%2" is outside 0 to %3 m</source>
        <translation>%1 „%2“ liegt außerhalb von 0 bis %3 m</translation>
    </message>
    <message>
        <source>%1 "%2" is not a whole number from 1 to %3</source>
        <translation>%1 „%2“ ist keine ganze Zahl von 1 bis %3</translation>
    </message>
    <message>
        <source>labels of the kind "%1"</source>
        <translation>Etiketten der Art „%1“</translation>
    </message>
    <message>
        <source>its columns overlap (%1 mm apart for labels %2 mm wide)</source>
        <translation>seine Spalten überlappen sich (%1 mm Abstand bei %2 mm breiten Etiketten)</translation>
    </message>
    <message>
        <source>its rows overlap (%1 mm apart for labels %2 mm high)</source>
        <translation>seine Zeilen überlappen sich (%1 mm Abstand bei %2 mm hohen Etiketten)</translation>
    </message>
    <message>
        <source>its labels reach past the paper's edge (%1 x %2 mm of labels on %3 x %4 mm)</source>
        <translation>seine Etiketten reichen über den Papierrand hinaus (%1 x %2 mm Etiketten auf %3 x %4 mm)</translation>
    </message>
    <message>
        <source>line %1: its paper "%2" is unknown</source>
        <translation>Zeile %1: Sein Papier „%2“ ist unbekannt</translation>
    </message>
    <message>
        <source>a template without brand or part is skipped</source>
        <translation>eine Vorlage ohne Marke oder Artikel wird übergangen</translation>
    </message>
    <message>
        <source>it has no layout of labels</source>
        <translation>es hat keine Anordnung von Etiketten</translation>
    </message>
    <message>
        <source>it has several layouts of labels on one sheet</source>
        <translation>es hat mehrere Anordnungen von Etiketten auf einem Bogen</translation>
    </message>
    <message>
        <source>a paper without id is skipped</source>
        <translation>ein Papier ohne id wird übergangen</translation>
    </message>
    <message>
        <source>the file declares entities (&lt;!ENTITY), which label products do not use; it is not read</source>
        <translation>die Datei deklariert Entitäten (&lt;!ENTITY), die Etikettenprodukte nicht verwenden; sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": the file is not a settings file this program can read; it was left as it is</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: Die Datei ist keine Einstellungsdatei, die dieses Programm lesen kann; sie bleibt unverändert</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": the file cannot be written</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": %2</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the remembered settings (%1)</source>
        <translation>die gespeicherten Einstellungen (%1)</translation>
    </message>
    <message>
        <source>%1 are not read: %2</source>
        <translation>%1 werden nicht gelesen: %2</translation>
    </message>
    <message>
        <source>%1 are not read: the file is not a settings file</source>
        <translation>%1 werden nicht gelesen: Die Datei ist keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Cannot forget the settings in "%1": %2</source>
        <translation>Die Einstellungen in „%1“ können nicht verworfen werden: %2</translation>
    </message>
    <message>
        <source>A template needs a label size above 0 and at least one column and one row.</source>
        <translation>Eine Vorlage braucht eine Etikettengröße über 0 und mindestens eine Spalte und eine Zeile.</translation>
    </message>
    <message>
        <source>A template cannot hold labels that overlap: the separations must not be negative.</source>
        <translation>Eine Vorlage kann keine sich überlappenden Etiketten enthalten: Die Abstände dürfen nicht negativ sein.</translation>
    </message>
    <message>
        <source>A template cannot hold labels that do not fit on the paper (%1)</source>
        <translation>Eine Vorlage kann keine Etiketten enthalten, die nicht auf das Papier passen (%1)</translation>
    </message>
    <message>
        <source>line %1: it copies "%2 %3", which is not there</source>
        <translation>Zeile %1: Es übernimmt „%2 %3“, das es nicht gibt</translation>
    </message>
    <message>
        <source>line %1: its copies go round in a circle (%2)</source>
        <translation>Zeile %1: Seine Übernahmen drehen sich im Kreis (%2)</translation>
    </message>
    <message>
        <source>Cannot save the template "%1": %2</source>
        <translation>Die Vorlage „%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot keep the settings in "%1": the file cannot be read; it was left as it is</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: Die Datei kann nicht gelesen werden; sie bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 are not read: the file cannot be read</source>
        <translation>%1 werden nicht gelesen: Die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot forget the settings in "%1": the file cannot be read; it was left as it is</source>
        <translation>Die Einstellungen in „%1“ können nicht verworfen werden: Die Datei kann nicht gelesen werden; sie bleibt unverändert</translation>
    </message>
</context>
<context>
    <name>LabelRenderer</name>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Nicht genug Speicher für ein Bild von %1 × %2 Punkten</translation>
    </message>
    <message>
        <source>its %1 characters make a symbol far wider than its label (%2 dots)</source>
        <translation>seine %1 Zeichen ergeben ein Symbol, das weit breiter als sein Etikett ist (%2 Punkte)</translation>
    </message>
    <message>
        <source>Unknown symbology index %1</source>
        <translation>Unbekannte Symbologie Nummer %1</translation>
    </message>
    <message>
        <source>A page of %1 × %2 dots needs %3 MB of memory, more than the %4 MB a page may take</source>
        <translation>Eine Seite von %1 × %2 Punkten braucht %3 MB Speicher, mehr als die %4 MB, die eine Seite belegen darf</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>Ostrilo %1 is available (this is version %2).</source>
        <translation>Ostrilo %1 ist verfügbar (dies ist Version %2).</translation>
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
        <translation>Tabloid</translation>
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
        <translation>Umschlag #10</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Umschlag DL</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Umschlag C5</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Umschlag C4</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Umschlag C6</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Umschlag B5</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Umschlag Monarch</translation>
    </message>
    <message>
        <source>B4 (ISO)</source>
        <translation>B4 (ISO)</translation>
    </message>
    <message>
        <source>Japanese Postcard</source>
        <translation>Japanische Postkarte</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>&lt; Custom size &gt;</source>
        <translation>&lt; Benutzerdefiniert &gt;</translation>
    </message>
    <message>
        <source>%1 (Borderless)</source>
        <translation>%1 (randlos)</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>%1, "%2", cannot be printed: %3</source>
        <translation>%1, „%2“, kann nicht gedruckt werden: %3</translation>
    </message>
    <message>
        <source>Completed successfully, %1 sheets were printed</source>
        <translation>Erfolgreich abgeschlossen, %1 Bögen wurden gedruckt</translation>
    </message>
    <message>
        <source>Completed successfully</source>
        <translation>Erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Printing page...</source>
        <translation>Seite wird gedruckt...</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Seite %1 wird gedruckt...</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Ostrilo labels, %1 codes</source>
        <translation>Ostrilo-Etiketten, %1 Codes</translation>
    </message>
</context>
<context>
    <name>PrinterOffset</name>
    <message>
        <source>The offset of printer "%1" could not be remembered: the settings file %2 is not written: %3</source>
        <translation>Der Versatz des Druckers „%1“ konnte nicht gespeichert werden: Die Einstellungsdatei %2 wird nicht geschrieben: %3</translation>
    </message>
    <message>
        <source>The offset of printer "%1" could not be remembered: the settings file %2 cannot be written</source>
        <translation>Der Versatz des Druckers „%1“ konnte nicht gespeichert werden: Die Einstellungsdatei %2 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <source>the print server %1 cannot be reached (%2)</source>
        <translation>der Druckserver %1 ist nicht erreichbar (%2)</translation>
    </message>
    <message>
        <source>the print server %1 does not answer (%2)</source>
        <translation>der Druckserver %1 antwortet nicht (%2)</translation>
    </message>
    <message>
        <source>it is no longer on the print server</source>
        <translation>er ist nicht mehr auf dem Druckserver</translation>
    </message>
    <message>
        <source>The printer "%1" cannot be reached: %2</source>
        <translation>Der Drucker „%1“ ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The printer "%1" does not describe itself: %2</source>
        <translation>Der Drucker „%1“ gibt keine Beschreibung von sich: %2</translation>
    </message>
    <message>
        <source>The printer "%1" did not accept the job: %2</source>
        <translation>Der Drucker „%1“ hat den Auftrag nicht angenommen: %2</translation>
    </message>
    <message>
        <source>Sending the job to the printer "%1" failed: %2</source>
        <translation>Das Senden des Auftrags an den Drucker „%1“ ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The printer "%1" is paused: the job (number %2) waits in its queue and prints when the printer is resumed</source>
        <translation>Der Drucker „%1“ ist angehalten: Der Auftrag (Nummer %2) wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker fortgesetzt wird</translation>
    </message>
    <message>
        <source>The printer "%1" cannot print on paper of %2 x %3 mm</source>
        <translation>Der Drucker „%1“ kann nicht auf Papier von %2 x %3 mm drucken</translation>
    </message>
    <message>
        <source>The printer "%1" has no paper with code %2</source>
        <translation>Der Drucker „%1“ hat kein Papier mit dem Code %2</translation>
    </message>
    <message>
        <source>the print server %1 did not list its printers (%2)</source>
        <translation>der Druckserver %1 hat seine Drucker nicht aufgelistet (%2)</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": it is a folder</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: Sie ist ein Ordner</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": the folder "%2" does not take a new file (%3)</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: Der Ordner „%2“ nimmt keine neue Datei auf (%3)</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": it is closed</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: Sie ist geschlossen</translation>
    </message>
    <message>
        <source>Cannot write the file "%1": it is %2 the job reads; give another file</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: Sie ist %2, die der Auftrag liest; geben Sie eine andere Datei an</translation>
    </message>
    <message>
        <source>A sheet of more than 255 colours cannot be drawn as an image</source>
        <translation>Ein Bogen mit mehr als 255 Farben kann nicht als Bild gezeichnet werden</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Nicht genug Speicher für ein Bild von %1 × %2 Punkten</translation>
    </message>
    <message>
        <source>'%1' is not a paper size: width and height must be 1 to 3276.7 mm (0.04 to 129 in)</source>
        <translation>„%1“ ist kein Papierformat: Breite und Höhe müssen 1 bis 3276,7 mm (0,04 bis 129 Zoll) betragen</translation>
    </message>
    <message>
        <source>'%1' is not a paper size: width and height must be 1 to 3276.7 mm</source>
        <translation>„%1“ ist kein Papierformat: Breite und Höhe müssen 1 bis 3276,7 mm betragen</translation>
    </message>
    <message>
        <source>The print document has already ended</source>
        <translation>Das Druckdokument ist bereits beendet</translation>
    </message>
    <message>
        <source>Ostrilo PDF writer</source>
        <translation>Ostrilo-PDF-Schreiber</translation>
    </message>
    <message>
        <source>Writes the sheets to a PDF file</source>
        <translation>Schreibt die Bögen in eine PDF-Datei</translation>
    </message>
    <message>
        <source>Choose the file that the "%1" printer writes to</source>
        <translation>Wählen Sie die Datei, in die der Drucker „%1“ schreibt</translation>
    </message>
    <message>
        <source>No printer is available</source>
        <translation>Es ist kein Drucker verfügbar</translation>
    </message>
    <message>
        <source>There is no printer number %1</source>
        <translation>Es gibt keinen Drucker mit der Nummer %1</translation>
    </message>
</context>
<context>
    <name>Readiness</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>The paper of %1 at %2 needs %3 MB of memory for each page, more than the %4 MB a page may take: choose a lower resolution or a smaller paper</source>
        <translation>Das Papier von %1 braucht bei %2 %3 MB Speicher je Seite, mehr als die %4 MB, die eine Seite belegen darf: Wählen Sie eine niedrigere Auflösung oder ein kleineres Papier</translation>
    </message>
    <message>
        <source>Module thickness: %1 is not a thickness; it must be more than 0</source>
        <translation>Modulstärke: %1 ist keine Stärke; sie muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Module thickness: %1 is %2 dots at %3, more than the %4 dots the barcode drawing takes; the largest thickness at this resolution is %5</source>
        <translation>Modulstärke: %1 sind %2 Punkte bei %3, mehr als die %4 Punkte, die die Barcode-Zeichnung zulässt; die größte Stärke bei dieser Auflösung ist %5</translation>
    </message>
    <message>
        <source>Module thickness: %1 is less than one dot at %2 (%3); the bars are drawn 1 dot wide, so the symbols come out wider than asked</source>
        <translation>Modulstärke: %1 ist weniger als ein Punkt bei %2 (%3); die Striche werden 1 Punkt breit gezeichnet, die Symbole werden also breiter als verlangt</translation>
    </message>
    <message>
        <source>Module thickness: %1 prints as %2 dots at %3, that is %4, %5 % wider than asked</source>
        <translation>Modulstärke: %1 wird bei %3 als %2 Punkte gedruckt, das sind %4, %5 % breiter als verlangt</translation>
    </message>
    <message>
        <source>Module thickness: %1 prints as %2 dots at %3, that is %4, %5 % narrower than asked</source>
        <translation>Modulstärke: %1 wird bei %3 als %2 Punkte gedruckt, das sind %4, %5 % schmaler als verlangt</translation>
    </message>
    <message>
        <source>Module thickness: %1 prints as %2 dot at %3, that is %4, %5 % narrower than asked</source>
        <translation>Modulstärke: %1 wird bei %3 als %2 Punkt gedruckt, das sind %4, %5 % schmaler als verlangt</translation>
    </message>
    <message>
        <source>Barcode height: %1 is lower than the %2 mm a scanner reads well</source>
        <translation>Barcodehöhe: %1 ist niedriger als die %2 mm, die ein Scanner gut liest</translation>
    </message>
    <message>
        <source>The label is %1 (%2 × %3 dots at %4): a label of zero size prints nothing</source>
        <translation>Das Etikett ist %1 groß (%2 × %3 Punkte bei %4): Ein Etikett der Größe null druckt nichts</translation>
    </message>
    <message>
        <source>None of the %1 labels of %2 lies on the printable area of the paper (%3, printable %4 from %5, %6); the first label's top left corner is at %7, %8: nothing would be printed</source>
        <translation>Keines der %1 Etiketten von %2 liegt im druckbaren Bereich des Papiers (%3, druckbar %4 ab %5, %6); die obere linke Ecke des ersten Etiketts liegt bei %7, %8: Es würde nichts gedruckt</translation>
    </message>
    <message>
        <source>%1 of the %2 labels of a sheet lie partly or wholly outside the printable area of the paper, where they are cut or lost: %3</source>
        <translation>%1 der %2 Etiketten eines Bogens liegen ganz oder teilweise außerhalb des druckbaren Bereichs des Papiers und werden abgeschnitten oder fehlen: %3</translation>
    </message>
    <message>
        <source>its %1 characters make a symbol of at least %2 dots, far wider than its label (%3 dots)</source>
        <translation>seine %1 Zeichen ergeben ein Symbol von mindestens %2 Punkten, weit breiter als sein Etikett (%3 Punkte)</translation>
    </message>
    <message>
        <source>the symbol is %1 (%2 dots) wide, far wider than its label (%3)</source>
        <translation>das Symbol ist %1 (%2 Punkte) breit, weit breiter als sein Etikett (%3)</translation>
    </message>
    <message>
        <source>the symbol is %1 wide, wider than its label (%2): it is cut on both sides and will not scan</source>
        <translation>das Symbol ist %1 breit, breiter als sein Etikett (%2): Es wird an beiden Seiten abgeschnitten und lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the quiet zones beside the bars are %1 and %2 modules wide inside the label; %3 needs %4 and %5</source>
        <translation>die Ruhezonen neben den Strichen sind innerhalb des Etiketts %1 und %2 Module breit; %3 braucht %4 und %5</translation>
    </message>
    <message>
        <source>its text line (%1 high) and its label (%2 high) leave no room for the bars (%3): choose a smaller font or higher bars</source>
        <translation>seine Textzeile (%1 hoch) und sein Etikett (%2 hoch) lassen keinen Platz für die Striche (%3): Wählen Sie eine kleinere Schrift oder höhere Striche</translation>
    </message>
    <message>
        <source>the bars (%1) are higher than its label leaves them (%2): they are cut</source>
        <translation>die Striche (%1) sind höher, als sein Etikett zulässt (%2): Sie werden abgeschnitten</translation>
    </message>
    <message>
        <source>the symbol is %1 high with its quiet zones, higher than its label (%2): it is cut and will not scan</source>
        <translation>das Symbol ist mit seinen Ruhezonen %1 hoch, höher als sein Etikett (%2): Es wird abgeschnitten und lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the bars (%1) are lower than %2 % of the symbol's width (%3)</source>
        <translation>die Striche (%1) sind niedriger als %2 % der Breite des Symbols (%3)</translation>
    </message>
    <message>
        <source>the symbol is %1 × %2, larger than the room the text lines leave on its label (%3 × %4): it is cut and will not scan</source>
        <translation>das Symbol ist %1 × %2 groß, größer als der Platz, den die Textzeilen auf seinem Etikett lassen (%3 × %4): Es wird abgeschnitten und lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>text line %1, "%2", is too wide for its label even at %3 pt and is cut to "%4"</source>
        <translation>Textzeile %1, „%2“, ist selbst bei %3 pt zu breit für ihr Etikett und wird auf „%4“ gekürzt</translation>
    </message>
    <message>
        <source>%1, "%2", cannot be printed: %3</source>
        <translation>%1, „%2“, kann nicht gedruckt werden: %3</translation>
    </message>
    <message>
        <source>%1, "%2": %3</source>
        <translation>%1, „%2“: %3</translation>
    </message>
    <message>
        <source>%1 (the same for %2 rows: %3)</source>
        <translation>%1 (ebenso bei %2 Zeilen: %3)</translation>
    </message>
    <message>
        <source>%1 (the same for %2 entries: %3)</source>
        <translation>%1 (ebenso bei %2 Einträgen: %3)</translation>
    </message>
</context>
<context>
    <name>RunCodes</name>
    <message>
        <source>Entry %1 of the list</source>
        <translation>Eintrag %1 der Liste</translation>
    </message>
</context>
<context>
    <name>SheetDrawing</name>
    <message>
        <source>Not enough memory for an image of %1 × %2 dots</source>
        <translation>Nicht genug Speicher für ein Bild von %1 × %2 Punkten</translation>
    </message>
    <message>
        <source>Not enough memory for a glyph of %1 dots</source>
        <translation>Nicht genug Speicher für ein Zeichen von %1 Punkten</translation>
    </message>
</context>
<context>
    <name>SheetJob</name>
    <message>
        <source>the label lies partly or wholly outside the printable area of the paper</source>
        <translation>das Etikett liegt ganz oder teilweise außerhalb des druckbaren Bereichs des Papiers</translation>
    </message>
    <message>
        <source>Not enough memory for an image of %1 × %2 pixels</source>
        <translation>Nicht genug Speicher für ein Bild von %1 × %2 Pixeln</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Barcode height</source>
        <translation>Barcodehöhe</translation>
    </message>
    <message>
        <source>Module thickness</source>
        <translation>Modulstärke</translation>
    </message>
    <message>
        <source>Label width</source>
        <translation>Etikettenbreite</translation>
    </message>
    <message>
        <source>Label height</source>
        <translation>Etikettenhöhe</translation>
    </message>
    <message>
        <source>Horizontal separation</source>
        <translation>Horizontaler Abstand</translation>
    </message>
    <message>
        <source>Vertical separation</source>
        <translation>Vertikaler Abstand</translation>
    </message>
    <message>
        <source>Horizontal margin</source>
        <translation>Horizontaler Rand</translation>
    </message>
    <message>
        <source>Vertical margin</source>
        <translation>Vertikaler Rand</translation>
    </message>
    <message>
        <source>Offset right</source>
        <translation>Versatz nach rechts</translation>
    </message>
    <message>
        <source>Offset down</source>
        <translation>Versatz nach unten</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of inches</source>
        <translation>%1: „%2“ ist keine Zahl in Zoll</translation>
    </message>
    <message>
        <source>%1: '%2' is not a number of millimetres</source>
        <translation>%1: „%2“ ist keine Zahl in Millimetern</translation>
    </message>
    <message>
        <source>First label: '%1' is not a label of the sheet (1 to %2, counted row by row from the top left)</source>
        <translation>Erstes Etikett: „%1“ ist kein Etikett des Bogens (1 bis %2, zeilenweise von oben links gezählt)</translation>
    </message>
    <message>
        <source>The horizontal printer offset, %1 %2, is beyond the %3 %2 a printer may be corrected by</source>
        <translation>Der horizontale Druckerversatz von %1 %2 liegt jenseits der %3 %2, um die ein Drucker korrigiert werden darf</translation>
    </message>
    <message>
        <source>The vertical printer offset, %1 %2, is beyond the %3 %2 a printer may be corrected by</source>
        <translation>Der vertikale Druckerversatz von %1 %2 liegt jenseits der %3 %2, um die ein Drucker korrigiert werden darf</translation>
    </message>
    <message>
        <source>A sheet needs at least one column and one row (columns: %1, rows: %2)</source>
        <translation>Ein Bogen braucht mindestens eine Spalte und eine Zeile (Spalten: %1, Zeilen: %2)</translation>
    </message>
    <message>
        <source>%1: %2 %3 is %4 dots at %5 dpi, more than the %6 dots a sheet can span</source>
        <translation>%1: %2 %3 sind %4 Punkte bei %5 dpi, mehr als die %6 Punkte, die ein Bogen umfassen kann</translation>
    </message>
    <message>
        <source>The labels of the sheet reach %1 dots from the corner of the page, more than the %2 a sheet can span (label %3 × %4 dots, separation %5 × %6 dots, %7 columns, %8 rows at %9 × %10 dpi)</source>
        <translation>Die Etiketten des Bogens reichen %1 Punkte weit von der Ecke der Seite, mehr als die %2, die ein Bogen umfassen kann (Etikett %3 × %4 Punkte, Abstand %5 × %6 Punkte, %7 Spalten, %8 Zeilen bei %9 × %10 dpi)</translation>
    </message>
</context>
<context>
    <name>Symbology</name>
    <message>
        <source>Square</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteckig</translation>
    </message>
    <message>
        <source>Smallest shape</source>
        <translation>Kleinste Form</translation>
    </message>
    <message>
        <source>Columns: auto</source>
        <translation>Spalten: automatisch</translation>
    </message>
    <message>
        <source>1 column</source>
        <translation>1 Spalte</translation>
    </message>
    <message>
        <source>2 columns</source>
        <translation>2 Spalten</translation>
    </message>
    <message>
        <source>3 columns</source>
        <translation>3 Spalten</translation>
    </message>
    <message>
        <source>4 columns</source>
        <translation>4 Spalten</translation>
    </message>
    <message>
        <source>5 columns</source>
        <translation>5 Spalten</translation>
    </message>
    <message>
        <source>6 columns</source>
        <translation>6 Spalten</translation>
    </message>
    <message>
        <source>7 columns</source>
        <translation>7 Spalten</translation>
    </message>
    <message>
        <source>8 columns</source>
        <translation>8 Spalten</translation>
    </message>
    <message>
        <source>9 columns</source>
        <translation>9 Spalten</translation>
    </message>
    <message>
        <source>10 columns</source>
        <translation>10 Spalten</translation>
    </message>
    <message>
        <source>11 columns</source>
        <translation>11 Spalten</translation>
    </message>
    <message>
        <source>12 columns</source>
        <translation>12 Spalten</translation>
    </message>
    <message>
        <source>13 columns</source>
        <translation>13 Spalten</translation>
    </message>
    <message>
        <source>14 columns</source>
        <translation>14 Spalten</translation>
    </message>
    <message>
        <source>15 columns</source>
        <translation>15 Spalten</translation>
    </message>
    <message>
        <source>16 columns</source>
        <translation>16 Spalten</translation>
    </message>
    <message>
        <source>17 columns</source>
        <translation>17 Spalten</translation>
    </message>
    <message>
        <source>18 columns</source>
        <translation>18 Spalten</translation>
    </message>
    <message>
        <source>19 columns</source>
        <translation>19 Spalten</translation>
    </message>
    <message>
        <source>20 columns</source>
        <translation>20 Spalten</translation>
    </message>
    <message>
        <source>21 columns</source>
        <translation>21 Spalten</translation>
    </message>
    <message>
        <source>22 columns</source>
        <translation>22 Spalten</translation>
    </message>
    <message>
        <source>23 columns</source>
        <translation>23 Spalten</translation>
    </message>
    <message>
        <source>24 columns</source>
        <translation>24 Spalten</translation>
    </message>
    <message>
        <source>25 columns</source>
        <translation>25 Spalten</translation>
    </message>
    <message>
        <source>26 columns</source>
        <translation>26 Spalten</translation>
    </message>
    <message>
        <source>27 columns</source>
        <translation>27 Spalten</translation>
    </message>
    <message>
        <source>28 columns</source>
        <translation>28 Spalten</translation>
    </message>
    <message>
        <source>29 columns</source>
        <translation>29 Spalten</translation>
    </message>
    <message>
        <source>30 columns</source>
        <translation>30 Spalten</translation>
    </message>
    <message>
        <source>Any text</source>
        <translation>Beliebiger Text</translation>
    </message>
    <message>
        <source>GS1 Digital Link, checked</source>
        <translation>GS1 Digital Link, geprüft</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>GS1 Digital Link</source>
        <translation>GS1 Digital Link</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Cannot read the table "%1": %2</source>
        <translation>Die Tabelle „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>it holds more than %1 MB</source>
        <translation>sie enthält mehr als %1 MB</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: a quoted field has no closing quote</source>
        <translation>%1, Zeile %2, Spalte %3: Einem Feld in Anführungszeichen fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is delimited text, which has no sheets: it cannot give the sheet "%2"</source>
        <translation>%1 ist Text mit Trennzeichen und hat keine Blätter: Das Blatt „%2“ gibt es darin nicht</translation>
    </message>
    <message>
        <source>%1 "%2": the "{" at character %3 is not closed ("{{" writes a brace)</source>
        <translation>%1 „%2“: Die „{“ bei Zeichen %3 wird nicht geschlossen („{{“ schreibt eine Klammer)</translation>
    </message>
    <message>
        <source>%1 "%2": %3 has no column "%4" (its columns: %5)</source>
        <translation>%1 „%2“: %3 hat keine Spalte „%4“ (seine Spalten: %5)</translation>
    </message>
    <message>
        <source>%1 "%2": the "}" at character %3 closes no "{" ("}}" writes a brace)</source>
        <translation>%1 „%2“: Die „}“ bei Zeichen %3 schließt keine „{“ („}}“ schreibt eine Klammer)</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>the rows "%1" are not a range FROM-TO of row numbers (e.g. 2-50), FROM not above TO</source>
        <translation>die Zeilen „%1“ sind kein Bereich VON-BIS von Zeilennummern (z. B. 2-50), VON nicht größer als BIS</translation>
    </message>
    <message>
        <source>a label has at most %1 text lines, not %2</source>
        <translation>ein Etikett hat höchstens %1 Textzeilen, nicht %2</translation>
    </message>
    <message>
        <source>give the barcode's data as a template over the columns of %1, e.g. {%2}</source>
        <translation>geben Sie die Daten des Barcodes als Vorlage über die Spalten von %1 an, z. B. {%2}</translation>
    </message>
    <message>
        <source>The barcode template</source>
        <translation>Die Barcode-Vorlage</translation>
    </message>
    <message>
        <source>Text line %1</source>
        <translation>Textzeile %1</translation>
    </message>
    <message>
        <source>The quantity column: %1 has no column "%2" (its columns: %3)</source>
        <translation>Die Mengenspalte: %1 hat keine Spalte „%2“ (seine Spalten: %3)</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the quantity "%4" is not a whole number from 0 to 100,000</source>
        <translation>%1, Zeile %2, Spalte %3: Die Menge „%4“ ist keine ganze Zahl von 0 bis 100.000</translation>
    </message>
    <message>
        <source>%1, row %2, column %3: the quantities ask for more than 10,000,000 labels in all, more than one run prints</source>
        <translation>%1, Zeile %2, Spalte %3: Die Mengen verlangen insgesamt mehr als 10.000.000 Etiketten, mehr als ein Druckauftrag druckt</translation>
    </message>
    <message>
        <source>Cannot read the spreadsheet "%1": %2</source>
        <translation>Die Tabellenkalkulationsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is not a zip container (%1)</source>
        <translation>sie ist kein ZIP-Container (%1)</translation>
    </message>
    <message>
        <source>its part %1 is missing</source>
        <translation>ihr Teil %1 fehlt</translation>
    </message>
    <message>
        <source>its part %1 cannot be opened (%2)</source>
        <translation>ihr Teil %1 kann nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>its part %1 inflates to more than %2 MB</source>
        <translation>ihr Teil %1 wird entpackt größer als %2 MB</translation>
    </message>
    <message>
        <source>its part %1 cannot be read (%2)</source>
        <translation>ihr Teil %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>its part %1 is not well-formed XML (line %2: %3)</source>
        <translation>ihr Teil %1 ist kein wohlgeformtes XML (Zeile %2: %3)</translation>
    </message>
    <message>
        <source>%1 has no sheet "%2"; its sheets: %3</source>
        <translation>%1 hat kein Blatt „%2“; seine Blätter: %3</translation>
    </message>
    <message>
        <source>it is not an XLSX workbook (no xl/workbook.xml)</source>
        <translation>sie ist keine XLSX-Arbeitsmappe (kein xl/workbook.xml)</translation>
    </message>
    <message>
        <source>it has no sheet</source>
        <translation>sie hat kein Blatt</translation>
    </message>
    <message>
        <source>it is not an ODS spreadsheet (no content.xml)</source>
        <translation>sie ist keine ODS-Tabelle (kein content.xml)</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>The list holds more than %1 characters in all.</source>
        <translation>Die Liste enthält insgesamt mehr als %1 Zeichen.</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>es ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>The file is larger than %1 bytes.</source>
        <translation>Die Datei ist größer als %1 Byte.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Line %1 holds a NUL byte (byte %2 of the line): the file is not text, nor UTF-16 (save it as UTF-8 or UTF-16 with a byte-order mark)</source>
        <translation>Zeile %1 enthält ein NUL-Byte (Byte %2 der Zeile): Die Datei ist weder Text noch UTF-16 (speichern Sie sie als UTF-8 oder als UTF-16 mit Byte-Order-Mark)</translation>
    </message>
    <message>
        <source>Line %1 holds the byte %2 (byte %3 of the line), which is not UTF-8, although the file is written in UTF-8: save it as UTF-8 again</source>
        <translation>Zeile %1 enthält das Byte %2 (Byte %3 der Zeile), das kein UTF-8 ist, obwohl die Datei in UTF-8 geschrieben ist: Speichern Sie sie erneut als UTF-8</translation>
    </message>
    <message>
        <source>Line %1 holds half of a UTF-16 character (0x%2) without its other half</source>
        <translation>Zeile %1 enthält die Hälfte eines UTF-16-Zeichens (0x%2) ohne dessen andere Hälfte</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>cannot be printed: %1</source>
        <translation>nicht druckbar: %1</translation>
    </message>
    <message>
        <source>not verifiable: the decoder does not read %1</source>
        <translation>nicht prüfbar: Der Decoder liest kein %1</translation>
    </message>
    <message>
        <source>the symbol contrast is %1 % on the red channel (scanners' light), below 20 %</source>
        <translation>der Symbolkontrast beträgt %1 % im roten Kanal (dem Licht der Scanner), unter 20 %</translation>
    </message>
    <message>
        <source>the symbol contrast is %1 % on the red channel (scanners' light), below 40 %</source>
        <translation>der Symbolkontrast beträgt %1 % im roten Kanal (dem Licht der Scanner), unter 40 %</translation>
    </message>
    <message>
        <source>does not read as printed</source>
        <translation>lässt sich so, wie gedruckt, nicht lesen</translation>
    </message>
    <message>
        <source>reads without the GS1 marker (FNC1) in first position</source>
        <translation>wird ohne das GS1-Kennzeichen (FNC1) an erster Stelle gelesen</translation>
    </message>
    <message>
        <source>reads as "%1" instead of "%2"</source>
        <translation>wird als „%1“ statt „%2“ gelesen</translation>
    </message>
    <message>
        <source>reads as printed only: not with the bar edges moved one dot outward, nor inward</source>
        <translation>lässt sich nur so, wie gedruckt, lesen: nicht mit Strichkanten, die um einen Punkt nach außen oder innen rücken</translation>
    </message>
    <message>
        <source>does not read with every bar edge moved one dot outward (ink spread)</source>
        <translation>lässt sich nicht lesen, wenn jede Strichkante um einen Punkt nach außen rückt (verlaufende Tinte)</translation>
    </message>
    <message>
        <source>does not read with every bar edge moved one dot inward (thin print)</source>
        <translation>lässt sich nicht lesen, wenn jede Strichkante um einen Punkt nach innen rückt (dünner Druck)</translation>
    </message>
    <message>
        <source>Verification cancelled after %1 labels: %2</source>
        <translation>Prüfung nach %1 Etiketten abgebrochen: %2</translation>
    </message>
    <message>
        <source>Verified %1 labels: %2</source>
        <translation>%1 Etiketten geprüft: %2</translation>
    </message>
    <message>
        <source>No printer is chosen: its paper and resolution are not known</source>
        <translation>Es ist kein Drucker gewählt: Sein Papier und seine Auflösung sind nicht bekannt</translation>
    </message>
    <message>
        <source>The labels have no size: nothing would be printed</source>
        <translation>Die Etiketten haben keine Größe: Es würde nichts gedruckt</translation>
    </message>
    <message>
        <source>A label of %1 × %2 dots is too large to verify</source>
        <translation>Ein Etikett von %1 × %2 Punkten ist zu groß zum Prüfen</translation>
    </message>
    <message>
        <source>Not enough memory for a label of %1 × %2 dots</source>
        <translation>Nicht genug Speicher für ein Etikett von %1 × %2 Punkten</translation>
    </message>
</context>
<context>
    <name>ostrilo::AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;Web page</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>&amp;Contact</source>
        <translation>&amp;Kontakt</translation>
    </message>
    <message>
        <source>Check &amp;online for notices and new versions</source>
        <translation>&amp;Online nach Hinweisen und neuen Versionen sehen</translation>
    </message>
    <message>
        <source>Visit our home page</source>
        <translation>Besuchen Sie unsere Webseite</translation>
    </message>
    <message>
        <source>Send us your comments or suggestions</source>
        <translation>Schicken Sie uns Ihre Anmerkungen oder Vorschläge</translation>
    </message>
    <message>
        <source>No program to open web pages was found. The address is: %1</source>
        <translation>Es wurde kein Programm zum Öffnen von Webseiten gefunden. Die Adresse lautet: %1</translation>
    </message>
    <message>
        <source>version %1

Sheets of barcode labels
on any office printer</source>
        <translation>Version %1

Bögen mit Barcode-Etiketten
auf jedem Bürodrucker</translation>
    </message>
</context>
<context>
    <name>ostrilo::DataSourceWindow</name>
    <message>
        <source>Data source</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>Load codes from file...</source>
        <translation>Codes aus Datei laden...</translation>
    </message>
    <message>
        <source>Save codes to file...</source>
        <translation>Codes in Datei speichern...</translation>
    </message>
    <message>
        <source>Add single code...</source>
        <translation>Einzelnen Code hinzufügen...</translation>
    </message>
    <message>
        <source>Edit single code...</source>
        <translation>Einzelnen Code bearbeiten...</translation>
    </message>
    <message>
        <source>Delete code/list</source>
        <translation>Code/Liste löschen</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source> Data generator </source>
        <translation> Datengenerator </translation>
    </message>
    <message>
        <source>&amp;Sequence</source>
        <translation>&amp;Folge</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>Data from &amp;Text file</source>
        <translation>Daten aus &amp;Textdatei</translation>
    </message>
    <message>
        <source>&amp;Blank labels</source>
        <translation>&amp;Leere Etiketten</translation>
    </message>
    <message>
        <source>C&amp;onstant</source>
        <translation>K&amp;onstante</translation>
    </message>
    <message>
        <source>&amp;Date and time</source>
        <translation>&amp;Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Data from &amp;CSV file</source>
        <translation>Daten aus &amp;CSV-Datei</translation>
    </message>
    <message>
        <source>N&amp;umber of codes</source>
        <translation>An&amp;zahl der Codes</translation>
    </message>
    <message>
        <source>Load from file...</source>
        <translation>Aus Datei laden...</translation>
    </message>
    <message>
        <source>Save to file...</source>
        <translation>In Datei speichern...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xamples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <source>Clear generator list</source>
        <translation>Generatorliste leeren</translation>
    </message>
    <message>
        <source>Generator script</source>
        <translation>Generatorskript</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>[ number ]</source>
        <translation>[ Anzahl ]</translation>
    </message>
    <message>
        <source>Number of codes to generate</source>
        <translation>Anzahl der zu erzeugenden Codes</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 was changed and not saved. Save it first?</source>
        <translation>%1 wurde geändert und nicht gespeichert. Zuerst speichern?</translation>
    </message>
    <message>
        <source>The generator script</source>
        <translation>Das Generatorskript</translation>
    </message>
    <message>
        <source>Add code...</source>
        <translation>Code hinzufügen...</translation>
    </message>
    <message>
        <source>Enter code:</source>
        <translation>Code eingeben:</translation>
    </message>
    <message>
        <source>Edit code...</source>
        <translation>Code bearbeiten...</translation>
    </message>
    <message>
        <source>Modify code:</source>
        <translation>Code ändern:</translation>
    </message>
    <message>
        <source>The selected code will be deleted, are you sure you want to continue?</source>
        <translation>Der gewählte Code wird gelöscht. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>%1 codes will be deleted, are you sure you want to continue?</source>
        <translation>%1 Codes werden gelöscht. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The entire data list will be erased, are you sure you want to continue?</source>
        <translation>Die gesamte Datenliste wird gelöscht. Wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>%1 warnings.</source>
        <translation>%1 Warnungen.</translation>
    </message>
    <message>
        <source>%1 code</source>
        <translation>%1 Code</translation>
    </message>
    <message>
        <source>%1 codes</source>
        <translation>%1 Codes</translation>
    </message>
    <message>
        <source>The code list (%1 entry)</source>
        <translation>Die Codeliste (%1 Eintrag)</translation>
    </message>
    <message>
        <source>The code list (%1 entries)</source>
        <translation>Die Codeliste (%1 Einträge)</translation>
    </message>
    <message>
        <source>The script of this job reads files outside the job's folder (%1):

%2</source>
        <translation>Das Skript dieses Auftrags liest Dateien außerhalb des Auftragsordners (%1):

%2</translation>
    </message>
    <message>
        <source>Code &amp;list</source>
        <translation>Code&amp;liste</translation>
    </message>
    <message>
        <source>T&amp;able (CSV, ODS, XLSX)</source>
        <translation>T&amp;abelle (CSV, ODS, XLSX)</translation>
    </message>
    <message>
        <source>Labels from:</source>
        <translation>Etiketten aus:</translation>
    </message>
</context>
<context>
    <name>ostrilo::ErrorBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
        <translation> Felder </translation>
    </message>
    <message>
        <source>e.g. {sku}</source>
        <translation>z. B. {sku}</translation>
    </message>
    <message>
        <source>The barcode's data: columns in braces, e.g. {sku} or (01){gtin}(10){batch}</source>
        <translation>Die Daten des Strichcodes: Spalten in geschweiften Klammern, z. B. {sku} oder (01){gtin}(10){batch}</translation>
    </message>
    <message>
        <source>&amp;Barcode:</source>
        <translation>&amp;Strichcode:</translation>
    </message>
    <message>
        <source>e.g. {name}</source>
        <translation>z. B. {name}</translation>
    </message>
    <message>
        <source>e.g. {price} €</source>
        <translation>z. B. {price} €</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Size of text line %1</source>
        <translation>Größe der Textzeile %1</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Text line %1 bold</source>
        <translation>Textzeile %1 fett</translation>
    </message>
    <message>
        <source>Alignment and place of text line %1</source>
        <translation>Ausrichtung und Lage der Textzeile %1</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centred</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Below the symbol</source>
        <translation>Unter dem Symbol</translation>
    </message>
    <message>
        <source>Above the symbol</source>
        <translation>Über dem Symbol</translation>
    </message>
    <message>
        <source>Beside a square symbol</source>
        <translation>Neben einem quadratischen Symbol</translation>
    </message>
    <message>
        <source>Line &amp;%1:</source>
        <translation>Zeile &amp;%1:</translation>
    </message>
    <message>
        <source>&amp;Symbol fits the label</source>
        <translation>Symbol &amp;passt aufs Etikett</translation>
    </message>
    <message>
        <source>The largest module of whole printer dots that fits the symbol and its quiet zones into the room the text lines leave; the thickness is not used</source>
        <translation>Das größte Modul aus ganzen Druckerpunkten, mit dem das Symbol samt Ruhezonen in den Platz passt, den die Textzeilen lassen; die Dicke wird nicht verwendet</translation>
    </message>
    <message>
        <source>(one label per row)</source>
        <translation>(ein Etikett je Zeile)</translation>
    </message>
    <message>
        <source>&amp;Quantity:</source>
        <translation>&amp;Menge:</translation>
    </message>
    <message>
        <source>every row; or e.g. 2-50</source>
        <translation>alle Zeilen; oder z. B. 2-50</translation>
    </message>
    <message>
        <source>The rows to print, as the table numbers them: 2-50, 10- or -99</source>
        <translation>Die zu druckenden Zeilen, wie die Tabelle sie nummeriert: 2-50, 10- oder -99</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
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
        <translation> Druckerinformationen </translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Share:</source>
        <translation>Freigabe:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Treiber:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>SepFile:</source>
        <translation>Trennseite:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Prozessor:</translation>
    </message>
    <message>
        <source>Datatype:</source>
        <translation>Datentyp:</translation>
    </message>
    <message>
        <source> Hard margins </source>
        <translation> Feste Ränder </translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Unten:</translation>
    </message>
    <message>
        <source> Settings </source>
        <translation> Einstellungen </translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Assigned bin:</source>
        <translation>Papierfach:</translation>
    </message>
    <message>
        <source> Current paper </source>
        <translation> Aktuelles Papier </translation>
    </message>
    <message>
        <source>Paper format:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Physical width:</source>
        <translation>Physische Breite:</translation>
    </message>
    <message>
        <source>Physical height:</source>
        <translation>Physische Höhe:</translation>
    </message>
    <message>
        <source>Horizontal offset:</source>
        <translation>Horizontaler Versatz:</translation>
    </message>
    <message>
        <source>Vertical offset:</source>
        <translation>Vertikaler Versatz:</translation>
    </message>
    <message>
        <source>Page width:</source>
        <translation>Seitenbreite:</translation>
    </message>
    <message>
        <source>Page height:</source>
        <translation>Seitenhöhe:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Qualität:</translation>
    </message>
    <message>
        <source>Paper &amp;source:</source>
        <translation>Papier&amp;zufuhr:</translation>
    </message>
    <message>
        <source>Printer &amp;resolution:</source>
        <translation>Drucker&amp;auflösung:</translation>
    </message>
    <message>
        <source> Orientation </source>
        <translation> Ausrichtung </translation>
    </message>
    <message>
        <source>&amp;Portrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>&amp;Landscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>&amp;Copies:</source>
        <translation>&amp;Kopien:</translation>
    </message>
    <message>
        <source>do&amp;wn:</source>
        <translation>na&amp;ch unten:</translation>
    </message>
    <message>
        <source>O&amp;ffset right:</source>
        <translation>&amp;Versatz rechts:</translation>
    </message>
    <message>
        <source>Print calibration pa&amp;ge</source>
        <translation>Kalibrierungs&amp;seite drucken</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Printer status:</source>
        <translation>Druckerstatus:</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Can specify up to %1 copies</source>
        <translation>Bis zu %1 Kopien möglich</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>BESCHÄFTIGT</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>BEREIT</translation>
    </message>
    <message>
        <source>Moves everything this printer prints to the right (negative: to the left), at most %1 mm</source>
        <translation>Verschiebt alles, was dieser Drucker druckt, nach rechts (negativ: nach links), höchstens %1 mm</translation>
    </message>
    <message>
        <source>Moves everything this printer prints down (negative: up), at most %1 mm</source>
        <translation>Verschiebt alles, was dieser Drucker druckt, nach unten (negativ: nach oben), höchstens %1 mm</translation>
    </message>
</context>
<context>
    <name>ostrilo::GeneratorHelpWindow</name>
    <message>
        <source>Data generator, quick overview of commands</source>
        <translation>Datengenerator, Befehle im Überblick</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>BEISPIELE</translation>
    </message>
    <message>
        <source>See all date/time specifiers</source>
        <translation>Alle Datums-/Zeitangaben ansehen</translation>
    </message>
    <message>
        <source>The following examples will be inserted and executed in the Data generator</source>
        <translation>Die folgenden Beispiele werden in den Datengenerator eingefügt und ausgeführt</translation>
    </message>
    <message>
        <source>EXAMPLE %1</source>
        <translation>BEISPIEL %1</translation>
    </message>
</context>
<context>
    <name>ostrilo::LabelProductWindow</name>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Cannot be printed: %1</source>
        <translation>Nicht druckbar: %1</translation>
    </message>
    <message>
        <source>cannot be printed: %1</source>
        <translation>nicht druckbar: %1</translation>
    </message>
    <message>
        <source>Label product</source>
        <translation>Etikettenprodukt</translation>
    </message>
    <message>
        <source>Type a part number, a brand or a size, e.g. L7160 or 63.5</source>
        <translation>Artikelnummer, Marke oder Größe eingeben, z. B. L7160 oder 63.5</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Label products</source>
        <translation>Etikettenprodukte</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Verwenden</translation>
    </message>
    <message>
        <source>No label product matches.</source>
        <translation>Kein Etikettenprodukt passt.</translation>
    </message>
    <message>
        <source>%1 label products, %2 of them can be printed.</source>
        <translation>%1 Etikettenprodukte, davon %2 druckbar.</translation>
    </message>
</context>
<context>
    <name>ostrilo::MainWindow</name>
    <message>
        <source>Select printer...</source>
        <translation>Drucker wählen...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Paper size...</source>
        <translation>Papierformat...</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>More &amp;options</source>
        <translation>Weitere &amp;Optionen</translation>
    </message>
    <message>
        <source>Milli&amp;meters</source>
        <translation>Milli&amp;meter</translation>
    </message>
    <message>
        <source>Infor&amp;mation</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Inches</source>
        <translation>&amp;Zoll</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Barcode </source>
        <translation> Barcode </translation>
    </message>
    <message>
        <source>&amp;Type:</source>
        <translation>&amp;Typ:</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Schrift&amp;art</translation>
    </message>
    <message>
        <source>Change font type</source>
        <translation>Schriftart ändern</translation>
    </message>
    <message>
        <source>A&amp;uto</source>
        <translation>A&amp;uto</translation>
    </message>
    <message>
        <source>Module size: the narrowest bar, or the side of a square module</source>
        <translation>Modulgröße: der schmalste Strich oder die Seite eines quadratischen Moduls</translation>
    </message>
    <message>
        <source>Thic&amp;kness:</source>
        <translation>&amp;Stärke:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Barcode color</source>
        <translation>Barcodefarbe</translation>
    </message>
    <message>
        <source>Show te&amp;xt</source>
        <translation>Te&amp;xt zeigen</translation>
    </message>
    <message>
        <source>Show t&amp;ype</source>
        <translation>T&amp;yp zeigen</translation>
    </message>
    <message>
        <source>Add chec&amp;ksum</source>
        <translation>Prüf&amp;ziffer anfügen</translation>
    </message>
    <message>
        <source>Draw peri&amp;meter</source>
        <translation>Rah&amp;men zeichnen</translation>
    </message>
    <message>
        <source> Distribution </source>
        <translation> Aufteilung </translation>
    </message>
    <message>
        <source>The label the first sheet starts at, counted row by row from the top left (1): the labels before it are already used</source>
        <translation>Das Etikett, mit dem der erste Bogen beginnt, zeilenweise von oben links (1) gezählt: die Etiketten davor sind schon benutzt</translation>
    </message>
    <message>
        <source>centered</source>
        <translation>zentriert</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Etikettengröße</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>Hei&amp;ght:</source>
        <translation>Hö&amp;he:</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>First &amp;label:</source>
        <translation>Erstes &amp;Etikett:</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>Separation between labels</source>
        <translation>Abstand zwischen den Etiketten</translation>
    </message>
    <message>
        <source>Hori&amp;zontal:</source>
        <translation>Hori&amp;zontal:</translation>
    </message>
    <message>
        <source>&amp;Vertical:</source>
        <translation>&amp;Vertikal:</translation>
    </message>
    <message>
        <source>General page margin</source>
        <translation>Seitenrand</translation>
    </message>
    <message>
        <source>Horizo&amp;ntal:</source>
        <translation>Horizo&amp;ntal:</translation>
    </message>
    <message>
        <source>V&amp;ertical:</source>
        <translation>V&amp;ertikal:</translation>
    </message>
    <message>
        <source>&amp;Data source</source>
        <translation>&amp;Datenquelle</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Real s&amp;heet</source>
        <translation>Echter &amp;Bogen</translation>
    </message>
    <message>
        <source>The pages as they will be printed, with every code</source>
        <translation>Die Seiten, wie sie gedruckt werden, mit jedem Code</translation>
    </message>
    <message>
        <source>Print &amp;all</source>
        <translation>&amp;Alles drucken</translation>
    </message>
    <message>
        <source>Codes:</source>
        <translation>Codes:</translation>
    </message>
    <message>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <source>Codes per page:</source>
        <translation>Codes pro Seite:</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>About Ostrilo</source>
        <translation>Über Ostrilo</translation>
    </message>
    <message>
        <source>%1 has no bar height: its size follows the thickness</source>
        <translation>%1 hat keine Strichhöhe: seine Größe folgt der Stärke</translation>
    </message>
    <message>
        <source>Ostrilo jobs (*.%1);;All files (*)</source>
        <translation>Ostrilo-Aufträge (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Label &amp;product...</source>
        <translation>Etiketten&amp;produkt...</translation>
    </message>
    <message>
        <source>Choose a label product: fills the Distribution fields and chooses its paper</source>
        <translation>Ein Etikettenprodukt wählen: füllt die Felder der Aufteilung und wählt sein Papier</translation>
    </message>
    <message>
        <source>&amp;Job</source>
        <translation>&amp;Auftrag</translation>
    </message>
    <message>
        <source>Open or save a job, save the sheet as a label product, or go back to the defaults</source>
        <translation>Einen Auftrag öffnen oder speichern, den Bogen als Etikettenprodukt speichern oder zu den Vorgaben zurückkehren</translation>
    </message>
    <message>
        <source>The printer used last time, "%1", is not there any more: choose a printer.</source>
        <translation>Der zuletzt benutzte Drucker „%1“ ist nicht mehr vorhanden: wählen Sie einen Drucker.</translation>
    </message>
    <message>
        <source>Label product</source>
        <translation>Etikettenprodukt</translation>
    </message>
    <message>
        <source>The fields are those of %1 (%2, %3 on %4). Click to choose another label product.</source>
        <translation>Die Felder sind die von %1 (%2, %3 auf %4). Klicken, um ein anderes Etikettenprodukt zu wählen.</translation>
    </message>
    <message>
        <source>The job was opened, but these settings could not be taken and keep their former value:

%1</source>
        <translation>Der Auftrag wurde geöffnet, aber diese Einstellungen konnten nicht übernommen werden und behalten ihren bisherigen Wert:

%1</translation>
    </message>
    <message>
        <source>Open job</source>
        <translation>Auftrag öffnen</translation>
    </message>
    <message>
        <source>Job %1 opened.</source>
        <translation>Auftrag %1 geöffnet.</translation>
    </message>
    <message>
        <source>Save job</source>
        <translation>Auftrag speichern</translation>
    </message>
    <message>
        <source>Job saved to %1.</source>
        <translation>Auftrag in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Choose a printer and its paper first: a label product holds the size of its paper.</source>
        <translation>Wählen Sie zuerst einen Drucker und sein Papier: ein Etikettenprodukt enthält die Größe seines Papiers.</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>&amp;Brand:</source>
        <translation>&amp;Marke:</translation>
    </message>
    <message>
        <source>&amp;Part:</source>
        <translation>&amp;Artikel:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>A label product needs a brand and a part.</source>
        <translation>Ein Etikettenprodukt braucht eine Marke und einen Artikel.</translation>
    </message>
    <message>
        <source>There is no folder for label products of your own.</source>
        <translation>Es gibt keinen Ordner für eigene Etikettenprodukte.</translation>
    </message>
    <message>
        <source>Replace label product</source>
        <translation>Etikettenprodukt ersetzen</translation>
    </message>
    <message>
        <source>There is already a label product of your own called "%1". Replace it?</source>
        <translation>Es gibt schon ein eigenes Etikettenprodukt namens „%1“. Ersetzen?</translation>
    </message>
    <message>
        <source>Label product %1 saved to %2.</source>
        <translation>Etikettenprodukt %1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Cannot open "%1": %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;codes...</source>
        <translation>&amp;Codes öffnen...</translation>
    </message>
    <message>
        <source>&amp;Open job...</source>
        <translation>Auftrag ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save job</source>
        <translation>Auftrag &amp;speichern</translation>
    </message>
    <message>
        <source>Save job &amp;as...</source>
        <translation>Auftrag speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>Reset to &amp;defaults</source>
        <translation>Auf &amp;Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Print all</source>
        <translation>Alles &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Paste codes</source>
        <translation>Codes &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Clear the list...</source>
        <translation>Liste &amp;leeren...</translation>
    </message>
    <message>
        <source>&amp;Data source...</source>
        <translation>&amp;Datenquelle...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Real sheet</source>
        <translation>&amp;Echter Bogen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Whole page</source>
        <translation>&amp;Ganze Seite</translation>
    </message>
    <message>
        <source>P&amp;rinter</source>
        <translation>D&amp;rucker</translation>
    </message>
    <message>
        <source>&amp;Choose printer...</source>
        <translation>Drucker &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;More options</source>
        <translation>&amp;Weitere Optionen</translation>
    </message>
    <message>
        <source>C&amp;alibration page...</source>
        <translation>&amp;Kalibrierungsseite...</translation>
    </message>
    <message>
        <source>&amp;Information</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Generator help</source>
        <translation>&amp;Generatorhilfe</translation>
    </message>
    <message>
        <source>&amp;About Ostrilo</source>
        <translation>Ü&amp;ber Ostrilo</translation>
    </message>
    <message>
        <source>The clipboard holds no codes.</source>
        <translation>Die Zwischenablage enthält keine Codes.</translation>
    </message>
    <message>
        <source>"%1" holds no label product that can be used.</source>
        <translation>„%1“ enthält kein verwendbares Etikettenprodukt.</translation>
    </message>
    <message>
        <source>Label &amp;product:</source>
        <translation>Etiketten&amp;produkt:</translation>
    </message>
    <message>
        <source>Label product %1 applied.</source>
        <translation>Etikettenprodukt %1 übernommen.</translation>
    </message>
    <message>
        <source>Codes loaded from %1.</source>
        <translation>Codes aus %1 geladen.</translation>
    </message>
    <message>
        <source>Print the calibration page to a PDF file</source>
        <translation>Die Kalibrierungsseite in eine PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The calibration page was printed. Lay it on a sheet of labels against the light, or measure its rulers from the paper's edges, and type the difference as the printer's offset.</source>
        <translation>Die Kalibrierungsseite wurde gedruckt. Legen Sie sie gegen das Licht auf einen Etikettenbogen oder messen Sie ihre Lineale von den Papierkanten aus, und geben Sie den Unterschied als Versatz des Druckers ein.</translation>
    </message>
    <message>
        <source>Double-click: the pages as they will be printed</source>
        <translation>Doppelklick: die Seiten, wie sie gedruckt werden</translation>
    </message>
    <message>
        <source>Enter the codes to be printed...</source>
        <translation>Geben Sie die zu druckenden Codes ein...</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Custom paper size</source>
        <translation>Eigenes Papierformat</translation>
    </message>
    <message>
        <source>Enter width [%1]</source>
        <translation>Breite eingeben [%1]</translation>
    </message>
    <message>
        <source>Enter height [%1]</source>
        <translation>Höhe eingeben [%1]</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Printing page...</source>
        <translation>Seite wird gedruckt...</translation>
    </message>
    <message>
        <source>Completed successfully</source>
        <translation>Erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Printing page %1...</source>
        <translation>Seite %1 wird gedruckt...</translation>
    </message>
    <message>
        <source>Completed successfully, %1 sheets were printed</source>
        <translation>Erfolgreich abgeschlossen, %1 Bögen wurden gedruckt</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1 code pasted at the end of the list.</source>
        <translation>%1 Code am Ende der Liste eingefügt.</translation>
    </message>
    <message>
        <source>%1 codes pasted at the end of the list.</source>
        <translation>%1 Codes am Ende der Liste eingefügt.</translation>
    </message>
    <message>
        <source>(red area is a non-printable zone)</source>
        <translation>(rote Fläche: nicht druckbarer Bereich)</translation>
    </message>
    <message>
        <source>(gray drawings may not reflect reality)</source>
        <translation>(graue Zeichnungen zeigen nicht unbedingt die Wirklichkeit)</translation>
    </message>
    <message>
        <source>&amp;Table...</source>
        <translation>&amp;Tabelle...</translation>
    </message>
    <message>
        <source>Labels:</source>
        <translation>Etiketten:</translation>
    </message>
    <message>
        <source>Labels per page:</source>
        <translation>Etiketten pro Seite:</translation>
    </message>
    <message>
        <source>Open a table in the data source window, or choose its code list.</source>
        <translation>Öffnen Sie im Datenquellen-Fenster eine Tabelle, oder wählen Sie dort die Codeliste.</translation>
    </message>
    <message>
        <source>counting…</source>
        <translation>wird gezählt…</translation>
    </message>
    <message>
        <source>Reading the table; printing starts when it is read...</source>
        <translation>Die Tabelle wird gelesen; der Druck beginnt, sobald sie gelesen ist...</translation>
    </message>
</context>
<context>
    <name>ostrilo::NoticeBar</name>
    <message>
        <source>&amp;Don't show this again</source>
        <translation>&amp;Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Hinweis schließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Mehr lesen</translation>
    </message>
</context>
<context>
    <name>ostrilo::ReadinessQuestion</name>
    <message>
        <source>Some labels may not print or scan as they should:</source>
        <translation>Einige Etiketten werden vielleicht nicht richtig gedruckt oder gelesen:</translation>
    </message>
    <message>
        <source>Print anyway?</source>
        <translation>Trotzdem drucken?</translation>
    </message>
    <message>
        <source>&amp;Print anyway</source>
        <translation>Trotzdem &amp;drucken</translation>
    </message>
</context>
<context>
    <name>ostrilo::RealPreviewWindow</name>
    <message>
        <source>entry %1, "%2"</source>
        <translation>Eintrag %1, „%2“</translation>
    </message>
    <message>
        <source>Label %1, %2: %3</source>
        <translation>Etikett %1, %2: %3</translation>
    </message>
    <message>
        <source>used</source>
        <translation>benutzt</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous page (Page Up)</source>
        <translation>Vorige Seite (Bild auf)</translation>
    </message>
    <message>
        <source>Next page (Page Down)</source>
        <translation>Nächste Seite (Bild ab)</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Type a page number</source>
        <translation>Seitenzahl eingeben</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alles drucken</translation>
    </message>
    <message>
        <source>Print every page</source>
        <translation>Jede Seite drucken</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>The whole page in view</source>
        <translation>Die ganze Seite im Blick</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>The page's width in view</source>
        <translation>Die Breite der Seite im Blick</translation>
    </message>
    <message>
        <source>The real size of the paper</source>
        <translation>Die echte Größe des Papiers</translation>
    </message>
    <message>
        <source>Zoom out (Ctrl −, Ctrl and the wheel)</source>
        <translation>Verkleinern (Strg −, Strg und Mausrad)</translation>
    </message>
    <message>
        <source>Zoom in (Ctrl +, Ctrl and the wheel)</source>
        <translation>Vergrößern (Strg +, Strg und Mausrad)</translation>
    </message>
    <message>
        <source>Schematic</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Back to the schematic of the sheet</source>
        <translation>Zurück zum Schema des Bogens</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>No codes to print: the list is empty</source>
        <translation>Keine Codes zu drucken: die Liste ist leer</translation>
    </message>
    <message>
        <source>Drawing page %1…</source>
        <translation>Seite %1 wird gezeichnet…</translation>
    </message>
    <message>
        <source>Label %1 (%2) is marked in red: %3.</source>
        <translation>Etikett %1 (%2) ist rot markiert: %3.</translation>
    </message>
    <message>
        <source>%1 labels of this page are marked in red (point at one to see why); label %2 (%3): %4.</source>
        <translation>%1 Etiketten dieser Seite sind rot markiert (zeigen Sie auf eines, um den Grund zu sehen); Etikett %2 (%3): %4.</translation>
    </message>
    <message>
        <source>of %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>The red area is a non-printable zone.</source>
        <translation>Die rote Fläche ist ein nicht druckbarer Bereich.</translation>
    </message>
    <message>
        <source>Labels 1 to %1 are used: the first sheet starts at label %2.</source>
        <translation>Die Etiketten 1 bis %1 sind benutzt: der erste Bogen beginnt bei Etikett %2.</translation>
    </message>
    <message>
        <source>grade %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>Label %1, entry %2: %3</source>
        <translation>Etikett %1, Eintrag %2: %3</translation>
    </message>
    <message>
        <source>Label %1, entry %2: %3: %4</source>
        <translation>Etikett %1, Eintrag %2: %3: %4</translation>
    </message>
</context>
<context>
    <name>ostrilo::TablePage</name>
    <message>
        <source>{%1} in a template</source>
        <translation>{%1} in einer Vorlage</translation>
    </message>
    <message>
        <source>A CSV, ODS or XLSX file</source>
        <translation>Eine CSV-, ODS- oder XLSX-Datei</translation>
    </message>
    <message>
        <source>Table file</source>
        <translation>Tabellendatei</translation>
    </message>
    <message>
        <source>&amp;Open table...</source>
        <translation>Tabelle ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Pipe</source>
        <translation>Senkrechter Strich</translation>
    </message>
    <message>
        <source>&amp;First row holds the column names</source>
        <translation>&amp;Erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>B&amp;latt:</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>The table's first rows</source>
        <translation>Die ersten Zeilen der Tabelle</translation>
    </message>
    <message>
        <source>Open a table</source>
        <translation>Tabelle öffnen</translation>
    </message>
    <message>
        <source>Tables (*.csv *.tsv *.txt *.ods *.xlsx);;All files (*)</source>
        <translation>Tabellen (*.csv *.tsv *.txt *.ods *.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open a table: each row makes a label, its columns fill the Fields of the main window.</source>
        <translation>Öffnen Sie eine Tabelle: Jede Zeile ergibt ein Etikett, ihre Spalten füllen die Felder im Hauptfenster.</translation>
    </message>
    <message>
        <source>The first %1 rows of %2</source>
        <translation>Die ersten %1 Zeilen von %2</translation>
    </message>
    <message>
        <source>%1 rows of %2</source>
        <translation>%1 Zeilen von %2</translation>
    </message>
</context>
<context>
    <name>ostrilo::VerifyAction</name>
    <message>
        <source>Choose a printer first: the labels are verified at its resolution.</source>
        <translation>Wählen Sie zuerst einen Drucker: Die Etiketten werden in seiner Auflösung geprüft.</translation>
    </message>
    <message>
        <source>Read every label back as it will print and grade it, before printing</source>
        <translation>Jedes Etikett vor dem Drucken so lesen, wie es gedruckt wird, und bewerten</translation>
    </message>
    <message>
        <source>Verify the labels when printing, and ask before printing labels below the chosen grade</source>
        <translation>Beim Drucken die Etiketten prüfen und vor dem Drucken von Etiketten unter der gewählten Note fragen</translation>
    </message>
    <message>
        <source>Print without asking from grade %1</source>
        <translation>Ohne Rückfrage drucken ab Note %1</translation>
    </message>
    <message>
        <source>There are no codes to verify.</source>
        <translation>Es gibt keine Codes zu prüfen.</translation>
    </message>
    <message>
        <source>Verifying labels...</source>
        <translation>Etiketten werden geprüft...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Verifying labels: %1 of %2</source>
        <translation>Etiketten werden geprüft: %1 von %2</translation>
    </message>
    <message>
        <source>Verified %1 labels: A %2, B %3, C %4, F %5, not verifiable %6</source>
        <translation>%1 Etiketten geprüft: A %2, B %3, C %4, F %5, nicht prüfbar %6</translation>
    </message>
    <message>
        <source>Entry %1, "%2": %3 — %4</source>
        <translation>Eintrag %1, „%2“: %3 — %4</translation>
    </message>
    <message>
        <source>... and %1 more labels below A</source>
        <translation>... und %1 weitere Etiketten unter A</translation>
    </message>
    <message>
        <source>A: reads as printed and with the bars one dot wider and narrower; B: as printed and one of these; C: as printed only; F: not at all. Ostrilo's own margins against print gain, not ISO/IEC 15416 grades.</source>
        <translation>A: liest sich wie gedruckt und mit um einen Punkt breiteren und schmaleren Strichen; B: wie gedruckt und in einem davon; C: nur wie gedruckt; F: gar nicht. Ostrilos eigene Reserven gegen Druckzuwachs, keine Noten nach ISO/IEC 15416.</translation>
    </message>
    <message>
        <source>%1 labels are below grade %2.</source>
        <translation>%1 Etiketten liegen unter Note %2.</translation>
    </message>
    <message>
        <source>Print anyway</source>
        <translation>Trotzdem drucken</translation>
    </message>
    <message>
        <source>Do not print</source>
        <translation>Nicht drucken</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source>Verify &amp;before printing</source>
        <translation>&amp;Vor dem Drucken prüfen</translation>
    </message>
</context>
</TS>