<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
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
        <source>Table and fields...</source>
        <translation>Tabelle und Felder...</translation>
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
    <name>ostrilo::TableWindow</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>A CSV, ODS or XLSX file</source>
        <translation>Eine CSV-, ODS- oder XLSX-Datei</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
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
        <source>First row holds the column names</source>
        <translation>Erste Zeile enthält die Spaltennamen</translation>
    </message>
    <message>
        <source>Sheet:</source>
        <translation>Blatt:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>e.g. {sku} or (01){gtin}(10){batch}</source>
        <translation>z. B. {sku} oder (01){gtin}(10){batch}</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>Strichcode:</translation>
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
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Text line %1:</source>
        <translation>Textzeile %1:</translation>
    </message>
    <message>
        <source>Quantity column:</source>
        <translation>Mengenspalte:</translation>
    </message>
    <message>
        <source>every row; or e.g. 2-50</source>
        <translation>alle Zeilen; oder z. B. 2-50</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Print the table instead of the code list</source>
        <translation>Die Tabelle statt der Codeliste drucken</translation>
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
        <source>(one label per row)</source>
        <translation>(ein Etikett je Zeile)</translation>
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