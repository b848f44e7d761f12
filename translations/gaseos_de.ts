<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalculationSheet</name>
    <message>
        <source>Calculation sheet</source>
        <translation>Berechnungsblatt</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Erstellt %1</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Beattie–Bridgeman equation of state</source>
        <translation>Zustandsgleichung nach Beattie–Bridgeman</translation>
    </message>
    <message>
        <source>Constants used for %1</source>
        <translation>Konstanten für %1</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>ChartBox</name>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Temp.  °F</source>
        <translation>Temp. in °F</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>gauge pressure</source>
        <translation>Überdruck</translation>
    </message>
    <message>
        <source>vapour pressure</source>
        <translation>Dampfdruck</translation>
    </message>
    <message>
        <source>liquid below %1 °F</source>
        <translation>flüssig unter %1 °F</translation>
    </message>
    <message>
        <source>reference equation</source>
        <translation>Referenzgleichung</translation>
    </message>
</context>
<context>
    <name>FeedbackLine</name>
    <message>
        <source>Status: why the last action could not be done</source>
        <translation>Status: warum die letzte Aktion nicht ausgeführt werden konnte</translation>
    </message>
    <message>
        <source>Notes: doubts about what the window shows</source>
        <translation>Hinweise: Zweifel an dem, was das Fenster zeigt</translation>
    </message>
    <message>
        <source>Done: what the last action did</source>
        <translation>Erledigt: was die letzte Aktion getan hat</translation>
    </message>
    <message>
        <source>out of date</source>
        <translation>veraltet</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>pascals</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Newton step</source>
        <translation>Newton-Schritt</translation>
    </message>
    <message>
        <source>Start Temperature</source>
        <translation>Starttemperatur</translation>
    </message>
    <message>
        <source>Stop Temperature</source>
        <translation>Endtemperatur</translation>
    </message>
</context>
<context>
    <name>FieldEditing</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Calculate pressure</source>
        <translation>Druck berechnen</translation>
    </message>
    <message>
        <source>Calculate volume</source>
        <translation>Volumen berechnen</translation>
    </message>
    <message>
        <source>Calculate mass</source>
        <translation>Masse berechnen</translation>
    </message>
    <message>
        <source>At %1 °F the pressure is %2 psi, for a gas, mass or volume other than the chart&apos;s</source>
        <translation>Bei %1 °F beträgt der Druck %2 psi, für ein anderes Gas, eine andere Masse oder ein anderes Volumen als im Diagramm</translation>
    </message>
    <message>
        <source>At %1 °F the pressure is %2 psi</source>
        <translation>Bei %1 °F beträgt der Druck %2 psi</translation>
    </message>
    <message>
        <source>%1 From %2 °F to %3 °F the gauge pressure goes from %4 psi to %5 psi.</source>
        <translation>%1 Von %2 °F bis %3 °F steigt der Überdruck von %4 psi auf %5 psi.</translation>
    </message>
    <message>
        <source>Out of date: the gas, mass, volume or range have changed since it was drawn. %1</source>
        <translation>Veraltet: Gas, Masse, Volumen oder Bereich haben sich seit dem Zeichnen geändert. %1</translation>
    </message>
    <message>
        <source>Chart of gauge pressure in psi against temperature in degrees Fahrenheit</source>
        <translation>Diagramm des Überdrucks in psi über der Temperatur in Grad Fahrenheit</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;GAS EQUATION OF STATE CODE&lt;&lt;&lt;
By the Gas EOS Calculator contributors
This program uses the Beattie-Bridgeman equation of state to calculate the approximate pressure, volume or mass, given two of the three and the temperature for a specified gaz.
The solutions are reasonable for temperatures from about -60°F to 500°F. The solutions is not valid near the triple point for a given gas.
REMEMBER THE  ENGINEER&apos;S GOLDEN RULE:
NEVER use a 1/4 inch bolt where a 1/2 bolt will do!</source>
        <translation>&gt;&gt;&gt;GAS EQUATION OF STATE CODE&lt;&lt;&lt;
Von den Autoren des Gas EOS Calculator
Dieses Programm berechnet mit der Zustandsgleichung nach Beattie-Bridgeman näherungsweise Druck, Volumen oder Masse eines gewählten Gases aus zwei der drei Größen und der Temperatur.
Die Ergebnisse sind von etwa -60 °F bis 500 °F brauchbar, nicht aber in der Nähe des Tripelpunkts des Gases.
DENKEN SIE AN DIE GOLDENE REGEL DES INGENIEURS:
NIE eine 1/4-Zoll-Schraube, wo eine 1/2-Zoll-Schraube hingehört!</translation>
    </message>
    <message>
        <source>THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK. NO ACCURACY IS STATED NOR IMPLIED. DO NOT USE IT IF YOU ARE NOT ABLE TO independently verify THE RESULT. If you do not agree, EXIT NOW</source>
        <translation>NUTZUNG AUF EIGENE GEFAHR. EINE GENAUIGKEIT WIRD WEDER AUSDRÜCKLICH NOCH STILLSCHWEIGEND ZUGESICHERT. NICHT NUTZEN, WENN SIE DAS ERGEBNIS NICHT unabhängig prüfen KÖNNEN. Wenn Sie nicht einverstanden sind, BEENDEN SIE JETZT</translation>
    </message>
    <message>
        <source>If you find an error or want to suggest an improvement, please send me an E-mail with an example of the error or explanation of your suggestion.</source>
        <translation>Wenn Sie einen Fehler finden oder eine Verbesserung vorschlagen möchten, schicken Sie uns bitte eine E-Mail mit einem Beispiel des Fehlers oder einer Erläuterung Ihres Vorschlags.</translation>
    </message>
    <message>
        <source>If you find some langage mistake, please forgive me. I don&apos;t speak english very well. Thank you
The contributors</source>
        <translation>Sollten Sie einen sprachlichen Fehler finden, sehen Sie ihn uns bitte nach. Danke
Die Autoren</translation>
    </message>
    <message>
        <source>The equation is reasonable from about -60 °F to 500 °F.</source>
        <translation>Die Gleichung ist von etwa -60 °F bis 500 °F brauchbar.</translation>
    </message>
    <message>
        <source>Gas: one of the ten gases of the list.
The equation is reasonable from about -60 °F to 500 °F, away from the gas&apos;s triple point.</source>
        <translation>Gas: eines der zehn Gase der Liste.
Die Gleichung ist von etwa -60 °F bis 500 °F brauchbar, nicht in der Nähe des Tripelpunkts des Gases.</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius (°C).
The equation is reasonable from about -51 °C to 260 °C.</source>
        <translation>Temperatur in Grad Celsius (°C).
Die Gleichung ist von etwa -51 °C bis 260 °C brauchbar.</translation>
    </message>
    <message>
        <source>Gauge pressure in pascals (Pa), above -101325 Pa; 0 to have it computed.</source>
        <translation>Überdruck in Pascal (Pa), über -101325 Pa; 0, um ihn berechnen zu lassen.</translation>
    </message>
    <message>
        <source>Gauge pressure in pounds per square inch (psi), above -14.6959 psi; 0 to have it computed.</source>
        <translation>Überdruck in Pfund pro Quadratzoll (psi), über -14.6959 psi; 0, um ihn berechnen zu lassen.</translation>
    </message>
    <message>
        <source>Volume of the tank in cubic inches (cu.in.); 0 to have it computed.</source>
        <translation>Volumen des Behälters in Kubikzoll (in³); 0, um es berechnen zu lassen.</translation>
    </message>
    <message>
        <source>Size of the last Newton step of the molar volume, in liters per mole (L/mol).</source>
        <translation>Größe des letzten Newton-Schritts des molaren Volumens, in Liter pro Mol (L/mol).</translation>
    </message>
    <message>
        <source>Start temperature of the chart in degrees Fahrenheit (°F); a lower start is raised to -60 °F.</source>
        <translation>Starttemperatur des Diagramms in Grad Fahrenheit (°F); ein tieferer Start wird auf -60 °F angehoben.</translation>
    </message>
    <message>
        <source>Stop temperature of the chart in degrees Fahrenheit (°F), 16 °F steps above the start, below 501 °F.</source>
        <translation>Endtemperatur des Diagramms in Grad Fahrenheit (°F), in Schritten von 16 °F über dem Start, unter 501 °F.</translation>
    </message>
    <message>
        <source>Temperature of the readout in degrees Fahrenheit (°F), any whole degree of the chart.</source>
        <translation>Temperatur der Ablesung in Grad Fahrenheit (°F), jedes ganze Grad des Diagramms.</translation>
    </message>
    <message>
        <source>Chart of gauge pressure in psi against temperature in degrees Fahrenheit (°F); the arrow keys move the readout.</source>
        <translation>Diagramm des Überdrucks in psi über der Temperatur in Grad Fahrenheit (°F); die Pfeiltasten verschieben die Ablesung.</translation>
    </message>
    <message>
        <source>Computes the missing quantity; Return or Enter in any field does the same.</source>
        <translation>Berechnet die fehlende Größe; Return oder Enter in einem beliebigen Feld tut dasselbe.</translation>
    </message>
    <message>
        <source>Gas :</source>
        <translation>Gas:</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Temperature :</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatur in Grad Celsius</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Temperatur in Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit (°F).</source>
        <translation>Temperatur in Grad Fahrenheit (°F).</translation>
    </message>
    <message>
        <source>Pressure :</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Pressure in pascals</source>
        <translation>Druck in Pascal</translation>
    </message>
    <message>
        <source>pascals</source>
        <translation>Pascal</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Volume in liters</source>
        <translation>Volumen in Liter</translation>
    </message>
    <message>
        <source>Volume of the tank in liters (L); 0 to have it computed.</source>
        <translation>Volumen des Behälters in Liter (L); 0, um es berechnen zu lassen.</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Volume in cubic inches</source>
        <translation>Volumen in Kubikzoll</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>Mass :</source>
        <translation>Masse:</translation>
    </message>
    <message>
        <source>Mass in grams</source>
        <translation>Masse in Gramm</translation>
    </message>
    <message>
        <source>Mass of the gas in grams (g); 0 to have it computed.</source>
        <translation>Masse des Gases in Gramm (g); 0, um sie berechnen zu lassen.</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>Mass in pounds</source>
        <translation>Masse in Pfund</translation>
    </message>
    <message>
        <source>Mass of the gas in pounds (lb); 0 to have it computed.</source>
        <translation>Masse des Gases in Pfund (lb); 0, um sie berechnen zu lassen.</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Difference by Newton method =</source>
        <translation>Letzter Newton-Schritt =</translation>
    </message>
    <message>
        <source>Last Newton step of the molar volume, in liters per mole</source>
        <translation>Letzter Newton-Schritt des molaren Volumens, in Liter pro Mol</translation>
    </message>
    <message>
        <source>For range of temperature</source>
        <translation>Für einen Temperaturbereich</translation>
    </message>
    <message>
        <source>Start Temperature:</source>
        <translation>Starttemperatur:</translation>
    </message>
    <message>
        <source>Start temperature in degrees Fahrenheit</source>
        <translation>Starttemperatur in Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Stop Temperature:</source>
        <translation>Endtemperatur:</translation>
    </message>
    <message>
        <source>Stop temperature in degrees Fahrenheit</source>
        <translation>Endtemperatur in Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Calculate range </source>
        <translation>Bereich zeichnen</translation>
    </message>
    <message>
        <source>Calculate range</source>
        <translation>Bereich zeichnen</translation>
    </message>
    <message>
        <source>Draws the gauge pressure from the start to the stop temperature.</source>
        <translation>Zeichnet den Überdruck von der Start- bis zur Endtemperatur.</translation>
    </message>
    <message>
        <source>For a temperature of </source>
        <translation>Bei der Temperatur </translation>
    </message>
    <message>
        <source>°F, the pressure is</source>
        <translation>°F ist der Druck</translation>
    </message>
    <message>
        <source>Chart temperature in degrees Fahrenheit</source>
        <translation>Diagrammtemperatur in Grad Fahrenheit</translation>
    </message>
    <message>
        <source>NOT FOR COMMERCIAL USE</source>
        <translation>NICHT GEWERBLICH NUTZEN</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>E N D E</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Gas EOS Calculator contributors</source>
        <translation>Autoren des Gas EOS Calculator</translation>
    </message>
    <message>
        <source>Contact: the issue tracker</source>
        <translation>Kontakt: über den Issue-Tracker</translation>
    </message>
    <message>
        <source>Scroll the form sideways</source>
        <translation>Formular seitwärts rollen</translation>
    </message>
    <message>
        <source>Scroll the form up and down</source>
        <translation>Formular auf- und abrollen</translation>
    </message>
    <message>
        <source>Pressure in psi gauge</source>
        <translation>Überdruck in psi</translation>
    </message>
    <message>
        <source>Pressure %1 psi gauge, %2 pascals</source>
        <translation>Überdruck %1 psi, %2 Pascal</translation>
    </message>
    <message>
        <source>Volume %1 liters, %2 cubic inches</source>
        <translation>Volumen %1 Liter, %2 Kubikzoll</translation>
    </message>
    <message>
        <source>Mass %1 grams, %2 pounds</source>
        <translation>Masse %1 Gramm, %2 Pfund</translation>
    </message>
    <message>
        <source>Chart drawn: %1 to %2 °F, %3 to %4 psi</source>
        <translation>Diagramm gezeichnet: %1 bis %2 °F, %3 bis %4 psi</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 verfügbar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
</context>
<context>
    <name>Gas</name>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Kohlendioxid</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Ammoniak</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Methan</translation>
    </message>
</context>
<context>
    <name>GasInSentence</name>
    <message>
        <source>helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>carbon dioxide</source>
        <translation>Kohlendioxid</translation>
    </message>
    <message>
        <source>ammonia</source>
        <translation>Ammoniak</translation>
    </message>
    <message>
        <source>methane</source>
        <translation>Methan</translation>
    </message>
</context>
<context>
    <name>GasOtherName</name>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Wasserstoff</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Stickstoff</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Kohlendioxid</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Ammoniak</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Methan</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1; the reference equation gives %2 psi</source>
        <translation>%1; die Referenzgleichung ergibt %2 psi</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Gas EOS Calculator — User Manual</source>
        <translation>Gas EOS Calculator — Benutzerhandbuch</translation>
    </message>
    <message>
        <source>What it computes</source>
        <translation>Was das Programm berechnet</translation>
    </message>
    <message>
        <source>Where the results can be trusted</source>
        <translation>Wo man den Ergebnissen trauen kann</translation>
    </message>
    <message>
        <source>A worked example</source>
        <translation>Ein Rechenbeispiel</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>Das Diagramm</translation>
    </message>
    <message>
        <source>The keyboard</source>
        <translation>Die Tastatur</translation>
    </message>
    <message>
        <source>Notes and failures</source>
        <translation>Hinweise und Fehler</translation>
    </message>
    <message>
        <source>When something cannot be computed</source>
        <translation>Wenn etwas nicht berechnet werden kann</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Taking results out</source>
        <translation>Ergebnisse weitergeben</translation>
    </message>
    <message>
        <source>Printing and the calculation sheet</source>
        <translation>Drucken und das Berechnungsblatt</translation>
    </message>
    <message>
        <source>Files and settings</source>
        <translation>Dateien und Einstellungen</translation>
    </message>
    <message>
        <source>How far the equation is from the real gas</source>
        <translation>Wie weit die Gleichung vom realen Gas abweicht</translation>
    </message>
    <message>
        <source>In another language</source>
        <translation>In einer anderen Sprache</translation>
    </message>
    <message>
        <source>Themes and window sizes</source>
        <translation>Farbschemata und Fenstergrößen</translation>
    </message>
    <message>
        <source>From the command line</source>
        <translation>Auf der Kommandozeile</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Gas EOS Calculator User Manual</source>
        <translation>Gas EOS Calculator – Benutzerhandbuch</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>This manual is written in English only. The window shows its texts and messages in your language; the tables of the manual quote them in English.</source>
        <translation>Dieses Handbuch gibt es nur auf Englisch. Das Fenster zeigt seine Texte und Meldungen auf Deutsch; die Tabellen des Handbuchs geben sie auf Englisch wieder.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Not a number: enter digits with an optional sign, point and exponent</source>
        <translation>Keine Zahl: Ziffern mit optionalem Vorzeichen, Dezimalpunkt und Exponent eingeben</translation>
    </message>
    <message>
        <source>Value out of range for this field</source>
        <translation>Wert außerhalb des zulässigen Bereichs für dieses Feld</translation>
    </message>
    <message>
        <source>Mass must not be zero: enter a mass in grams or pounds</source>
        <translation>Die Masse darf nicht null sein: eine Masse in Gramm oder Pfund eingeben</translation>
    </message>
    <message>
        <source>Volume must not be zero: enter a volume in liters or cubic inches</source>
        <translation>Das Volumen darf nicht null sein: ein Volumen in Liter oder Kubikzoll eingeben</translation>
    </message>
    <message>
        <source>Temperature of absolute zero is not allowed</source>
        <translation>Eine Temperatur am absoluten Nullpunkt ist nicht zulässig</translation>
    </message>
    <message>
        <source>Temperature below absolute zero is not allowed</source>
        <translation>Eine Temperatur unter dem absoluten Nullpunkt ist nicht zulässig</translation>
    </message>
    <message>
        <source>Absolute pressure of zero is not allowed: enter a gauge pressure above -14.6959 psi</source>
        <translation>Ein Absolutdruck von null ist nicht zulässig: einen Überdruck über -14.6959 psi eingeben</translation>
    </message>
    <message>
        <source>Absolute pressure below zero is not allowed: enter a gauge pressure above -14.6959 psi</source>
        <translation>Ein Absolutdruck unter null ist nicht zulässig: einen Überdruck über -14.6959 psi eingeben</translation>
    </message>
    <message>
        <source>Result out of range: check the values entered</source>
        <translation>Ergebnis außerhalb des Wertebereichs: die eingegebenen Werte prüfen</translation>
    </message>
    <message>
        <source>No gas state: the equation gives no positive pressure for this much gas in this volume at this temperature</source>
        <translation>Kein Gaszustand: Die Gleichung ergibt für so viel Gas in diesem Volumen bei dieser Temperatur keinen positiven Druck</translation>
    </message>
    <message>
        <source>No solution: the equation has no volume for this pressure and temperature</source>
        <translation>Keine Lösung: Die Gleichung hat für diesen Druck und diese Temperatur kein Volumen</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method did not converge in %1 steps)</source>
        <translation>Keine Lösung für diesen Druck und diese Temperatur (das Newton-Verfahren konvergierte nicht in %1 Schritten)</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method met a flat slope)</source>
        <translation>Keine Lösung für diesen Druck und diese Temperatur (das Newton-Verfahren traf auf eine waagerechte Steigung)</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method ended where the equation does not hold)</source>
        <translation>Keine Lösung für diesen Druck und diese Temperatur (das Newton-Verfahren endete, wo die Gleichung nicht erfüllt ist)</translation>
    </message>
    <message>
        <source>Unknown gas: choose a gas from the list</source>
        <translation>Unbekanntes Gas: ein Gas aus der Liste wählen</translation>
    </message>
    <message>
        <source>Choose a stop temperature first</source>
        <translation>Zuerst eine Endtemperatur wählen</translation>
    </message>
    <message>
        <source>Start temperature is not a number: enter it in degrees F</source>
        <translation>Die Starttemperatur ist keine Zahl: sie in Grad F eingeben</translation>
    </message>
    <message>
        <source>Enter a mass and a volume above zero first</source>
        <translation>Zuerst eine Masse und ein Volumen über null eingeben</translation>
    </message>
    <message>
        <source>Stop temperature must be above the start temperature</source>
        <translation>Die Endtemperatur muss über der Starttemperatur liegen</translation>
    </message>
    <message>
        <source>Choose a gas from the list</source>
        <translation>Ein Gas aus der Liste wählen</translation>
    </message>
    <message>
        <source>No stop temperature: the start must be below 485 °F</source>
        <translation>Keine Endtemperatur möglich: Der Start muss unter 485 °F liegen</translation>
    </message>
    <message>
        <source>%1: %2 is not a number: write decimals with a point (12.5) and no thousands separators</source>
        <translation>%1: %2 ist keine Zahl: Dezimalstellen mit Punkt schreiben (12.5), ohne Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <translation>%1: %2 liegt außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>%1: %2 is read as %3</source>
        <translation>%1: %2 wird als %3 gelesen</translation>
    </message>
    <message>
        <source>%1 is not one of the ten gases</source>
        <translation>%1 ist keines der zehn Gase</translation>
    </message>
    <message>
        <source>The temperature %1 °F lies outside -60 to 500 °F, where the equation is reasonable</source>
        <translation>Die Temperatur %1 °F liegt außerhalb von -60 bis 500 °F, wo die Gleichung brauchbar ist</translation>
    </message>
    <message>
        <source>The density is beyond what the equation handles well (above 0.8 of %1&apos;s critical density)</source>
        <translation>Die Dichte liegt jenseits dessen, was die Gleichung gut beschreibt (über dem 0.8-Fachen der kritischen Dichte von %1)</translation>
    </message>
    <message>
        <source>The equation has more than one volume at this pressure and temperature; the largest is shown</source>
        <translation>Die Gleichung hat bei diesem Druck und dieser Temperatur mehr als ein Volumen; das größte wird angezeigt</translation>
    </message>
    <message>
        <source>At %1 °F %2 condenses above %3 psi gauge (its vapour pressure): at %4 psi it is a liquid, which the equation does not describe</source>
        <translation>Bei %1 °F kondensiert %2 oberhalb von %3 psi Überdruck (sein Dampfdruck): Bei %4 psi ist es flüssig, was die Gleichung nicht beschreibt</translation>
    </message>
    <message>
        <source>%1 g of %2 in %3 L at %4 °F would be partly liquid, which the equation does not describe; liquid and vapour together stay at the vapour pressure, %5 psi gauge</source>
        <translation>%1 g %2 in %3 L bei %4 °F wären teilweise flüssig, was die Gleichung nicht beschreibt; Flüssigkeit und Dampf zusammen bleiben beim Dampfdruck, %5 psi Überdruck</translation>
    </message>
    <message>
        <source>Below %1 °F the tank would hold liquid: there the curve crosses the vapour-pressure line</source>
        <translation>Unter %1 °F enthielte der Behälter Flüssigkeit: Dort schneidet die Kurve die Dampfdruckkurve</translation>
    </message>
    <message>
        <source>Below %1 °F the equation gives no gas state for this much gas in this volume</source>
        <translation>Unter %1 °F ergibt die Gleichung für so viel Gas in diesem Volumen keinen Gaszustand</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 liters, %4 grams</source>
        <translation>veraltet: berechnet für %1 bei %2 °F, %3 Liter, %4 Gramm</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 psi, %4 grams</source>
        <translation>veraltet: berechnet für %1 bei %2 °F, %3 psi, %4 Gramm</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 psi, %4 liters</source>
        <translation>veraltet: berechnet für %1 bei %2 °F, %3 psi, %4 Liter</translation>
    </message>
    <message>
        <source>out of date: %1 could not be converted</source>
        <translation>veraltet: %1 konnte nicht umgerechnet werden</translation>
    </message>
    <message>
        <source>Pressure vs. Temperature for %1 grams of %2 in a %3 liter tank.</source>
        <translation>Druck über Temperatur für %1 Gramm %2 im %3-Liter-Behälter.</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % high</source>
        <translation>Die Referenzgleichung für %1 (%2) ergibt hier %3 %4: dieses Ergebnis liegt %5 % zu hoch</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % low</source>
        <translation>Die Referenzgleichung für %1 (%2) ergibt hier %3 %4: dieses Ergebnis liegt %5 % zu niedrig</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives a liquid of %3 kg/m³ here, %4 g in %5 L, which this equation does not describe</source>
        <translation>Die Referenzgleichung für %1 (%2) ergibt hier eine Flüssigkeit von %3 kg/m³, %4 g in %5 L, die diese Gleichung nicht beschreibt</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives liquid and vapour together here, at the vapour pressure %3 psi gauge</source>
        <translation>Die Referenzgleichung für %1 (%2) ergibt hier Flüssigkeit und Dampf zugleich, beim Dampfdruck von %3 psi Überdruck</translation>
    </message>
    <message>
        <source>No reference value for %1 below %3 °F, the lowest temperature of %2</source>
        <translation>Kein Referenzwert für %1 unter %3 °F, der tiefsten Temperatur von %2</translation>
    </message>
    <message>
        <source>No reference value for %1 above %3 °F, the highest temperature of %2</source>
        <translation>Kein Referenzwert für %1 über %3 °F, der höchsten Temperatur von %2</translation>
    </message>
    <message>
        <source>No reference value for %1 above %3 MPa, the highest pressure of %2</source>
        <translation>Kein Referenzwert für %1 über %3 MPa, dem höchsten Druck von %2</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives no value for this state</source>
        <translation>Die Referenzgleichung für %1 (%2) ergibt für diesen Zustand keinen Wert</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Gas EOS Calculator %1</source>
        <translation>Gas EOS Calculator %1</translation>
    </message>
    <message>
        <source>%1, by the Beattie–Bridgeman equation of state</source>
        <translation>%1, nach der Zustandsgleichung von Beattie–Bridgeman</translation>
    </message>
    <message>
        <source>atm·L²/mol²</source>
        <translation>atm·L²/mol²</translation>
    </message>
    <message>
        <source>L/mol</source>
        <translation>L/mol</translation>
    </message>
    <message>
        <source>L·K³/mol</source>
        <translation>L·K³/mol</translation>
    </message>
    <message>
        <source>g/mol (molar mass)</source>
        <translation>g/mol (molare Masse)</translation>
    </message>
    <message>
        <source>P absolute pressure in atm (1 atm = %1 psi); v molar volume in L/mol; T temperature in K (0 °C = %2 K); R = %3 L·atm/(mol·K).</source>
        <translation>P Absolutdruck in atm (1 atm = %1 psi); v molares Volumen in L/mol; T Temperatur in K (0 °C = %2 K); R = %3 L·atm/(mol·K).</translation>
    </message>
    <message>
        <source>Gauge pressure of %1 g of %2 in %3 L from %4 °F to %5 °F: %6 psi to %7 psi.</source>
        <translation>Überdruck von %1 g %2 in %3 L von %4 °F bis %5 °F: %6 psi bis %7 psi.</translation>
    </message>
    <message>
        <source>The chart was drawn for another gas, mass or volume than the calculation.</source>
        <translation>Das Diagramm wurde für ein anderes Gas, eine andere Masse oder ein anderes Volumen gezeichnet als die Berechnung.</translation>
    </message>
    <message>
        <source>Calculation sheet</source>
        <translation>Berechnungsblatt</translation>
    </message>
    <message>
        <source>Could not print on %1</source>
        <translation>Drucken auf %1 nicht möglich</translation>
    </message>
    <message>
        <source>Sent the calculation sheet to %1</source>
        <translation>Berechnungsblatt an %1 gesendet</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export Calculation Sheet as PDF</source>
        <translation>Berechnungsblatt als PDF exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>PNG-Bild in doppelter Größe (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>Export Chart Data</source>
        <translation>Diagrammdaten exportieren</translation>
    </message>
    <message>
        <source>Could not make the file %1</source>
        <translation>Die Datei %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Could not start printing: %1</source>
        <translation>Drucken konnte nicht gestartet werden: %1</translation>
    </message>
</context>
<context>
    <name>ResultMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export Calculation Sheet as P&amp;DF…</source>
        <translation>Berechnungsblatt als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>&amp;Save Chart as Image…</source>
        <translation>Diagramm als &amp;Bild speichern…</translation>
    </message>
    <message>
        <source>&amp;Export Chart Data…</source>
        <translation>Diagrammdaten e&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Copy R&amp;esults</source>
        <translation>&amp;Ergebnisse kopieren</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Image</source>
        <translation>Diagramm als Bil&amp;d kopieren</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Data</source>
        <translation>Diagrammda&amp;ten kopieren</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Gas EOS Calculator</source>
        <translation>&amp;Über Gas EOS Calculator</translation>
    </message>
    <message>
        <source>About Gas EOS Calculator</source>
        <translation>Über Gas EOS Calculator</translation>
    </message>
    <message>
        <source>Gas EOS Calculator %1

Pressure, volume or mass of ten gases by the Beattie–Bridgeman equation of state:
P = R·T·(1 − ε)·(v + B)/v² − A/v²,
A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).

Reasonable from about −60 °F to 500 °F and not near a gas&apos;s triple point. The results are approximate: check them independently before you rely on them.

Licence: MIT</source>
        <translation>Gas EOS Calculator %1

Druck, Volumen oder Masse von zehn Gasen nach der Zustandsgleichung von Beattie–Bridgeman:
P = R·T·(1 − ε)·(v + B)/v² − A/v²,
A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).

Brauchbar von etwa −60 °F bis 500 °F und nicht in der Nähe des Tripelpunkts eines Gases. Die Ergebnisse sind Näherungen: Prüfen Sie sie unabhängig, bevor Sie sich auf sie verlassen.

Lizenz: MIT</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>the next or previous control; leaving a field converts it into its twin</source>
        <translation>das nächste oder vorige Bedienelement; das Verlassen eines Feldes rechnet es in sein Gegenstück um</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Return, Enter</translation>
    </message>
    <message>
        <source>in a field: leave it and calculate, while Calculate is shown</source>
        <translation>in einem Feld: es verlassen und berechnen, solange „Berechnen“ angezeigt wird</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Pfeil nach oben, Pfeil nach unten</translation>
    </message>
    <message>
        <source>in the gas list or the stop list: the previous or next entry</source>
        <translation>in der Gasliste oder der Endtemperaturliste: der vorige oder nächste Eintrag</translation>
    </message>
    <message>
        <source>Alt+Down, F4</source>
        <translation>Alt+Pfeil nach unten, F4</translation>
    </message>
    <message>
        <source>open the gas list or the stop list</source>
        <translation>die Gasliste oder die Endtemperaturliste öffnen</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Pfeil nach links, Pfeil nach rechts</translation>
    </message>
    <message>
        <source>on the slider or the chart: one degree</source>
        <translation>am Schieberegler oder im Diagramm: ein Grad</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Bild aufwärts, Bild abwärts</translation>
    </message>
    <message>
        <source>on the slider or the chart: five degrees</source>
        <translation>am Schieberegler oder im Diagramm: fünf Grad</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>on the slider or the chart: the ends of the chart</source>
        <translation>am Schieberegler oder im Diagramm: die Enden des Diagramms</translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+H</source>
        <translation>Alt+D, Alt+B, Alt+H</translation>
    </message>
    <message>
        <source>open a menu; in an open menu the underlined letter chooses an entry</source>
        <translation>ein Menü öffnen; in einem offenen Menü wählt der unterstrichene Buchstabe einen Eintrag</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>the menu bar; Escape goes back to the form</source>
        <translation>die Menüleiste; Escape führt zurück zum Formular</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>close a menu, a list or a dialog</source>
        <translation>ein Menü, eine Liste oder einen Dialog schließen</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>ResultSummary</name>
    <message>
        <source>out of range</source>
        <translation>außerhalb des Wertebereichs</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Last Newton step</source>
        <translation>Letzter Newton-Schritt</translation>
    </message>
    <message>
        <source>none: the pressure is computed directly</source>
        <translation>keiner: der Druck wird direkt berechnet</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>L/mol</source>
        <translation>L/mol</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>K (0 °C = 273.16 K)</source>
        <translation>K (0 °C = 273.16 K)</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>psi gauge</source>
        <translation>psi Überdruck</translation>
    </message>
    <message>
        <source>psi absolute</source>
        <translation>psi absolut</translation>
    </message>
    <message>
        <source>Pa gauge</source>
        <translation>Pa Überdruck</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Molar volume</source>
        <translation>Molares Volumen</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>Compressibility factor Z = P·v/(R·T)</source>
        <translation>Realgasfaktor Z = P·v/(R·T)</translation>
    </message>
    <message>
        <source>Ideal-gas pressure at the same T and v</source>
        <translation>Idealgasdruck bei gleichem T und v</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gasförmig</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>flüssig</translation>
    </message>
    <message>
        <source>two-phase</source>
        <translation>zweiphasig</translation>
    </message>
    <message>
        <source>supercritical</source>
        <translation>überkritisch</translation>
    </message>
    <message>
        <source>Reference equation</source>
        <translation>Referenzgleichung</translation>
    </message>
    <message>
        <source>Reference pressure</source>
        <translation>Referenzdruck</translation>
    </message>
    <message>
        <source>Reference volume</source>
        <translation>Referenzvolumen</translation>
    </message>
    <message>
        <source>Reference mass</source>
        <translation>Referenzmasse</translation>
    </message>
    <message>
        <source>Reference density</source>
        <translation>Referenzdichte</translation>
    </message>
    <message>
        <source>Reference phase</source>
        <translation>Phase nach der Referenz</translation>
    </message>
    <message>
        <source>Deviation from the reference</source>
        <translation>Abweichung von der Referenz</translation>
    </message>
</context>
</TS>
