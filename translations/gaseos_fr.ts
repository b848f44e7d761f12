<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalculationSheet</name>
    <message>
        <source>Calculation sheet</source>
        <translation>Note de calcul</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Établie le %1</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Grandeurs</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Beattie–Bridgeman equation of state</source>
        <translation>Équation d&apos;état de Beattie–Bridgeman</translation>
    </message>
    <message>
        <source>Constants used for %1</source>
        <translation>Constantes utilisées : %1</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>ChartBox</name>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Temp.  °F</source>
        <translation>Temp. (°F)</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>gauge pressure</source>
        <translation>pression relative</translation>
    </message>
    <message>
        <source>vapour pressure</source>
        <translation>pression de vapeur saturante</translation>
    </message>
    <message>
        <source>liquid below %1 °F</source>
        <translation>liquide sous %1 °F</translation>
    </message>
    <message>
        <source>reference equation</source>
        <translation>équation de référence</translation>
    </message>
</context>
<context>
    <name>FeedbackLine</name>
    <message>
        <source>Status: why the last action could not be done</source>
        <translation>État : pourquoi la dernière action n&apos;a pas pu être faite</translation>
    </message>
    <message>
        <source>Notes: doubts about what the window shows</source>
        <translation>Remarques : doutes sur ce que montre la fenêtre</translation>
    </message>
    <message>
        <source>Done: what the last action did</source>
        <translation>Fait : ce que la dernière action a fait</translation>
    </message>
    <message>
        <source>out of date</source>
        <translation>périmé</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>gas</source>
        <translation>gaz</translation>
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
        <translation>pascals</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>grammes</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Newton step</source>
        <translation>pas de Newton</translation>
    </message>
    <message>
        <source>Start Temperature</source>
        <translation>température de départ</translation>
    </message>
    <message>
        <source>Stop Temperature</source>
        <translation>température de fin</translation>
    </message>
</context>
<context>
    <name>FieldEditing</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Calculate pressure</source>
        <translation>Calculer la pression</translation>
    </message>
    <message>
        <source>Calculate volume</source>
        <translation>Calculer le volume</translation>
    </message>
    <message>
        <source>Calculate mass</source>
        <translation>Calculer la masse</translation>
    </message>
    <message>
        <source>At %1 °F the pressure is %2 psi, for a gas, mass or volume other than the chart&apos;s</source>
        <translation>À %1 °F, la pression est de %2 psi, pour un gaz, une masse ou un volume autres que ceux du graphique</translation>
    </message>
    <message>
        <source>At %1 °F the pressure is %2 psi</source>
        <translation>À %1 °F, la pression est de %2 psi</translation>
    </message>
    <message>
        <source>%1 From %2 °F to %3 °F the gauge pressure goes from %4 psi to %5 psi.</source>
        <translation>%1 De %2 °F à %3 °F, la pression relative passe de %4 psi à %5 psi.</translation>
    </message>
    <message>
        <source>Out of date: the gas, mass, volume or range have changed since it was drawn. %1</source>
        <translation>Périmé : le gaz, la masse, le volume ou la plage ont changé depuis le tracé. %1</translation>
    </message>
    <message>
        <source>Chart of gauge pressure in psi against temperature in degrees Fahrenheit</source>
        <translation>Graphique de la pression relative en psi en fonction de la température en degrés Fahrenheit</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;GAS EQUATION OF STATE CODE&lt;&lt;&lt;
By the Gas EOS Calculator contributors
This program uses the Beattie-Bridgeman equation of state to calculate the approximate pressure, volume or mass, given two of the three and the temperature for a specified gaz.
The solutions are reasonable for temperatures from about -60°F to 500°F. The solutions is not valid near the triple point for a given gas.
REMEMBER THE  ENGINEER&apos;S GOLDEN RULE:
NEVER use a 1/4 inch bolt where a 1/2 bolt will do!</source>
        <translation>&gt;&gt;&gt;GAS EQUATION OF STATE CODE&lt;&lt;&lt;
Par les auteurs de Gas EOS Calculator
Ce programme calcule par l&apos;équation d&apos;état de Beattie-Bridgeman la pression, le volume ou la masse approchés d&apos;un gaz choisi, à partir de deux des trois grandeurs et de la température.
Les résultats sont valables d&apos;environ -60 °F à 500 °F, mais pas près du point triple du gaz.
RAPPELEZ-VOUS LA RÈGLE D&apos;OR DE L&apos;INGÉNIEUR :
JAMAIS une vis de 1/4 de pouce là où il faut une vis de 1/2 !</translation>
    </message>
    <message>
        <source>THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK. NO ACCURACY IS STATED NOR IMPLIED. DO NOT USE IT IF YOU ARE NOT ABLE TO independently verify THE RESULT. If you do not agree, EXIT NOW</source>
        <translation>CE LOGICIEL S&apos;UTILISE À VOS RISQUES ET PÉRILS. AUCUNE PRÉCISION N&apos;EST GARANTIE, NI EXPRESSÉMENT NI IMPLICITEMENT. NE L&apos;UTILISEZ PAS SI VOUS NE POUVEZ PAS vérifier de façon indépendante LE RÉSULTAT. Si vous n&apos;êtes pas d&apos;accord, QUITTEZ MAINTENANT</translation>
    </message>
    <message>
        <source>If you find an error or want to suggest an improvement, please send me an E-mail with an example of the error or explanation of your suggestion.</source>
        <translation>Si vous trouvez une erreur ou souhaitez proposer une amélioration, envoyez-nous un courriel avec un exemple de l&apos;erreur ou l&apos;explication de votre proposition.</translation>
    </message>
    <message>
        <source>If you find some langage mistake, please forgive me. I don&apos;t speak english very well. Thank you
The contributors</source>
        <translation>Si vous trouvez une faute de langue, pardonnez-nous. Merci
Les auteurs</translation>
    </message>
    <message>
        <source>The equation is reasonable from about -60 °F to 500 °F.</source>
        <translation>L&apos;équation est valable d&apos;environ -60 °F à 500 °F.</translation>
    </message>
    <message>
        <source>Gas: one of the ten gases of the list.
The equation is reasonable from about -60 °F to 500 °F, away from the gas&apos;s triple point.</source>
        <translation>Gaz : l&apos;un des dix gaz de la liste.
L&apos;équation est valable d&apos;environ -60 °F à 500 °F, loin du point triple du gaz.</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius (°C).
The equation is reasonable from about -51 °C to 260 °C.</source>
        <translation>Température en degrés Celsius (°C).
L&apos;équation est valable d&apos;environ -51 °C à 260 °C.</translation>
    </message>
    <message>
        <source>Gauge pressure in pascals (Pa), above -101325 Pa; 0 to have it computed.</source>
        <translation>Pression relative en pascals (Pa), au-dessus de -101325 Pa ; 0 pour la faire calculer.</translation>
    </message>
    <message>
        <source>Gauge pressure in pounds per square inch (psi), above -14.6959 psi; 0 to have it computed.</source>
        <translation>Pression relative en livres par pouce carré (psi), au-dessus de -14.6959 psi ; 0 pour la faire calculer.</translation>
    </message>
    <message>
        <source>Volume of the tank in cubic inches (cu.in.); 0 to have it computed.</source>
        <translation>Volume du réservoir en pouces cubes (in³) ; 0 pour le faire calculer.</translation>
    </message>
    <message>
        <source>Size of the last Newton step of the molar volume, in liters per mole (L/mol).</source>
        <translation>Taille du dernier pas de Newton sur le volume molaire, en litres par mole (L/mol).</translation>
    </message>
    <message>
        <source>Start temperature of the chart in degrees Fahrenheit (°F); a lower start is raised to -60 °F.</source>
        <translation>Température de départ du graphique en degrés Fahrenheit (°F) ; un départ plus bas est relevé à -60 °F.</translation>
    </message>
    <message>
        <source>Stop temperature of the chart in degrees Fahrenheit (°F), 16 °F steps above the start, below 501 °F.</source>
        <translation>Température de fin du graphique en degrés Fahrenheit (°F), par pas de 16 °F au-dessus du départ, sous 501 °F.</translation>
    </message>
    <message>
        <source>Temperature of the readout in degrees Fahrenheit (°F), any whole degree of the chart.</source>
        <translation>Température de la lecture en degrés Fahrenheit (°F), tout degré entier du graphique.</translation>
    </message>
    <message>
        <source>Chart of gauge pressure in psi against temperature in degrees Fahrenheit (°F); the arrow keys move the readout.</source>
        <translation>Graphique de la pression relative en psi en fonction de la température en degrés Fahrenheit (°F) ; les flèches déplacent la lecture.</translation>
    </message>
    <message>
        <source>Computes the missing quantity; Return or Enter in any field does the same.</source>
        <translation>Calcule la grandeur manquante ; Retour ou Entrée dans n&apos;importe quel champ fait de même.</translation>
    </message>
    <message>
        <source>Gas :</source>
        <translation>Gaz :</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature :</source>
        <translation>Température :</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Température en degrés Celsius</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Température en degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit (°F).</source>
        <translation>Température en degrés Fahrenheit (°F).</translation>
    </message>
    <message>
        <source>Pressure :</source>
        <translation>Pression :</translation>
    </message>
    <message>
        <source>Pressure in pascals</source>
        <translation>Pression en pascals</translation>
    </message>
    <message>
        <source>pascals</source>
        <translation>pascals</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Volume in liters</source>
        <translation>Volume en litres</translation>
    </message>
    <message>
        <source>Volume of the tank in liters (L); 0 to have it computed.</source>
        <translation>Volume du réservoir en litres (L) ; 0 pour le faire calculer.</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litres</translation>
    </message>
    <message>
        <source>Volume in cubic inches</source>
        <translation>Volume en pouces cubes</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>Mass :</source>
        <translation>Masse :</translation>
    </message>
    <message>
        <source>Mass in grams</source>
        <translation>Masse en grammes</translation>
    </message>
    <message>
        <source>Mass of the gas in grams (g); 0 to have it computed.</source>
        <translation>Masse du gaz en grammes (g) ; 0 pour la faire calculer.</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Mass in pounds</source>
        <translation>Masse en livres</translation>
    </message>
    <message>
        <source>Mass of the gas in pounds (lb); 0 to have it computed.</source>
        <translation>Masse du gaz en livres (lb) ; 0 pour la faire calculer.</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Difference by Newton method =</source>
        <translation>Dernier pas de Newton =</translation>
    </message>
    <message>
        <source>Last Newton step of the molar volume, in liters per mole</source>
        <translation>Dernier pas de Newton sur le volume molaire, en litres par mole</translation>
    </message>
    <message>
        <source>For range of temperature</source>
        <translation>Sur une plage de températures</translation>
    </message>
    <message>
        <source>Start Temperature:</source>
        <translation>Temp. de départ :</translation>
    </message>
    <message>
        <source>Start temperature in degrees Fahrenheit</source>
        <translation>Température de départ en degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Stop Temperature:</source>
        <translation>Temp. de fin :</translation>
    </message>
    <message>
        <source>Stop temperature in degrees Fahrenheit</source>
        <translation>Température de fin en degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Calculate range </source>
        <translation>Tracer la plage</translation>
    </message>
    <message>
        <source>Calculate range</source>
        <translation>Tracer la plage</translation>
    </message>
    <message>
        <source>Draws the gauge pressure from the start to the stop temperature.</source>
        <translation>Trace la pression relative de la température de départ à celle de fin.</translation>
    </message>
    <message>
        <source>For a temperature of </source>
        <translation>À la température de </translation>
    </message>
    <message>
        <source>°F, the pressure is</source>
        <translation>°F, la pression est</translation>
    </message>
    <message>
        <source>Chart temperature in degrees Fahrenheit</source>
        <translation>Température du graphique en degrés Fahrenheit</translation>
    </message>
    <message>
        <source>NOT FOR COMMERCIAL USE</source>
        <translation>USAGE NON COMMERCIAL</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>S O R T I E</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Met fin au programme.</translation>
    </message>
    <message>
        <source>Gas EOS Calculator contributors</source>
        <translation>Auteurs de Gas EOS Calculator</translation>
    </message>
    <message>
        <source>Contact: the issue tracker</source>
        <translation>Contact : le suivi des tickets</translation>
    </message>
    <message>
        <source>Scroll the form sideways</source>
        <translation>Faire défiler le formulaire horizontalement</translation>
    </message>
    <message>
        <source>Scroll the form up and down</source>
        <translation>Faire défiler le formulaire verticalement</translation>
    </message>
    <message>
        <source>Pressure in psi gauge</source>
        <translation>Pression relative en psi</translation>
    </message>
    <message>
        <source>Pressure %1 psi gauge, %2 pascals</source>
        <translation>Pression relative %1 psi, %2 pascals</translation>
    </message>
    <message>
        <source>Volume %1 liters, %2 cubic inches</source>
        <translation>Volume %1 litres, %2 pouces cubes</translation>
    </message>
    <message>
        <source>Mass %1 grams, %2 pounds</source>
        <translation>Masse %1 grammes, %2 livres</translation>
    </message>
    <message>
        <source>Chart drawn: %1 to %2 °F, %3 to %4 psi</source>
        <translation>Graphique tracé : de %1 à %2 °F, de %3 à %4 psi</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 disponible</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement : %1</translation>
    </message>
</context>
<context>
    <name>Gas</name>
    <message>
        <source>Helium</source>
        <translation>Hélium</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Gaz carbonique</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Ammoniac</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Méthane</translation>
    </message>
</context>
<context>
    <name>GasInSentence</name>
    <message>
        <source>helium</source>
        <translation>hélium</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>néon</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>argon</translation>
    </message>
    <message>
        <source>hydrogen</source>
        <translation>hydrogène</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>azote</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>oxygène</translation>
    </message>
    <message>
        <source>air</source>
        <translation>air</translation>
    </message>
    <message>
        <source>carbon dioxide</source>
        <translation>gaz carbonique</translation>
    </message>
    <message>
        <source>ammonia</source>
        <translation>ammoniac</translation>
    </message>
    <message>
        <source>methane</source>
        <translation>méthane</translation>
    </message>
</context>
<context>
    <name>GasOtherName</name>
    <message>
        <source>Helium</source>
        <translation>Hélium</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Néon</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Dioxyde de carbone</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Ammoniac</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Méthane</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1; the reference equation gives %2 psi</source>
        <translation>%1 ; l&apos;équation de référence donne %2 psi</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Gas EOS Calculator — User Manual</source>
        <translation>Gas EOS Calculator — Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>What it computes</source>
        <translation>Ce que calcule le programme</translation>
    </message>
    <message>
        <source>Where the results can be trusted</source>
        <translation>Où l&apos;on peut se fier aux résultats</translation>
    </message>
    <message>
        <source>A worked example</source>
        <translation>Un exemple de calcul</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>Le graphique</translation>
    </message>
    <message>
        <source>The keyboard</source>
        <translation>Le clavier</translation>
    </message>
    <message>
        <source>Notes and failures</source>
        <translation>Remarques et échecs</translation>
    </message>
    <message>
        <source>When something cannot be computed</source>
        <translation>Quand un calcul est impossible</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Taking results out</source>
        <translation>Sortir les résultats</translation>
    </message>
    <message>
        <source>Printing and the calculation sheet</source>
        <translation>Impression et note de calcul</translation>
    </message>
    <message>
        <source>Files and settings</source>
        <translation>Fichiers et réglages</translation>
    </message>
    <message>
        <source>How far the equation is from the real gas</source>
        <translation>Écart entre l&apos;équation et le gaz réel</translation>
    </message>
    <message>
        <source>In another language</source>
        <translation>Dans une autre langue</translation>
    </message>
    <message>
        <source>Themes and window sizes</source>
        <translation>Thèmes et tailles de fenêtre</translation>
    </message>
    <message>
        <source>From the command line</source>
        <translation>En ligne de commande</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Gas EOS Calculator User Manual</source>
        <translation>Gas EOS Calculator – Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>This manual is written in English only. The window shows its texts and messages in your language; the tables of the manual quote them in English.</source>
        <translation>Ce manuel n&apos;existe qu&apos;en anglais. La fenêtre affiche ses textes et ses messages en français ; les tableaux du manuel les citent en anglais.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Not a number: enter digits with an optional sign, point and exponent</source>
        <translation>Ce n&apos;est pas un nombre : saisissez des chiffres avec un signe, un point et un exposant facultatifs</translation>
    </message>
    <message>
        <source>Value out of range for this field</source>
        <translation>Valeur hors limites pour ce champ</translation>
    </message>
    <message>
        <source>Mass must not be zero: enter a mass in grams or pounds</source>
        <translation>La masse ne doit pas être nulle : saisissez une masse en grammes ou en livres</translation>
    </message>
    <message>
        <source>Volume must not be zero: enter a volume in liters or cubic inches</source>
        <translation>Le volume ne doit pas être nul : saisissez un volume en litres ou en pouces cubes</translation>
    </message>
    <message>
        <source>Temperature of absolute zero is not allowed</source>
        <translation>Une température égale au zéro absolu n&apos;est pas admise</translation>
    </message>
    <message>
        <source>Temperature below absolute zero is not allowed</source>
        <translation>Une température inférieure au zéro absolu n&apos;est pas admise</translation>
    </message>
    <message>
        <source>Absolute pressure of zero is not allowed: enter a gauge pressure above -14.6959 psi</source>
        <translation>Une pression absolue nulle n&apos;est pas admise : saisissez une pression relative supérieure à -14.6959 psi</translation>
    </message>
    <message>
        <source>Absolute pressure below zero is not allowed: enter a gauge pressure above -14.6959 psi</source>
        <translation>Une pression absolue négative n&apos;est pas admise : saisissez une pression relative supérieure à -14.6959 psi</translation>
    </message>
    <message>
        <source>Result out of range: check the values entered</source>
        <translation>Résultat hors limites : vérifiez les valeurs saisies</translation>
    </message>
    <message>
        <source>No gas state: the equation gives no positive pressure for this much gas in this volume at this temperature</source>
        <translation>Pas d&apos;état gazeux : l&apos;équation ne donne aucune pression positive pour cette quantité de gaz dans ce volume à cette température</translation>
    </message>
    <message>
        <source>No solution: the equation has no volume for this pressure and temperature</source>
        <translation>Pas de solution : l&apos;équation n&apos;a aucun volume pour cette pression et cette température</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method did not converge in %1 steps)</source>
        <translation>Pas de solution pour cette pression et cette température (la méthode de Newton n&apos;a pas convergé en %1 pas)</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method met a flat slope)</source>
        <translation>Pas de solution pour cette pression et cette température (la méthode de Newton a rencontré une pente nulle)</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method ended where the equation does not hold)</source>
        <translation>Pas de solution pour cette pression et cette température (la méthode de Newton s&apos;est arrêtée là où l&apos;équation n&apos;est pas satisfaite)</translation>
    </message>
    <message>
        <source>Unknown gas: choose a gas from the list</source>
        <translation>Gaz inconnu : choisissez un gaz dans la liste</translation>
    </message>
    <message>
        <source>Choose a stop temperature first</source>
        <translation>Choisissez d&apos;abord une température de fin</translation>
    </message>
    <message>
        <source>Start temperature is not a number: enter it in degrees F</source>
        <translation>La température de départ n&apos;est pas un nombre : saisissez-la en degrés F</translation>
    </message>
    <message>
        <source>Enter a mass and a volume above zero first</source>
        <translation>Saisissez d&apos;abord une masse et un volume supérieurs à zéro</translation>
    </message>
    <message>
        <source>Stop temperature must be above the start temperature</source>
        <translation>La température de fin doit être supérieure à la température de départ</translation>
    </message>
    <message>
        <source>Choose a gas from the list</source>
        <translation>Choisissez un gaz dans la liste</translation>
    </message>
    <message>
        <source>No stop temperature: the start must be below 485 °F</source>
        <translation>Pas de température de fin : le départ doit être inférieur à 485 °F</translation>
    </message>
    <message>
        <source>%1: %2 is not a number: write decimals with a point (12.5) and no thousands separators</source>
        <translation>%1 : %2 n&apos;est pas un nombre : écrivez les décimales avec un point (12.5) et sans séparateur de milliers</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <translation>%1 : %2 est hors limites</translation>
    </message>
    <message>
        <source>%1: %2 is read as %3</source>
        <translation>%1 : %2 est lu comme %3</translation>
    </message>
    <message>
        <source>%1 is not one of the ten gases</source>
        <translation>%1 n&apos;est pas l&apos;un des dix gaz</translation>
    </message>
    <message>
        <source>The temperature %1 °F lies outside -60 to 500 °F, where the equation is reasonable</source>
        <translation>La température de %1 °F est hors de la plage de -60 à 500 °F où l&apos;équation est valable</translation>
    </message>
    <message>
        <source>The density is beyond what the equation handles well (above 0.8 of %1&apos;s critical density)</source>
        <translation>La masse volumique dépasse ce que l&apos;équation décrit bien (plus de 0.8 fois la masse volumique critique du gaz : %1)</translation>
    </message>
    <message>
        <source>The equation has more than one volume at this pressure and temperature; the largest is shown</source>
        <translation>L&apos;équation a plus d&apos;un volume à cette pression et cette température ; le plus grand est affiché</translation>
    </message>
    <message>
        <source>At %1 °F %2 condenses above %3 psi gauge (its vapour pressure): at %4 psi it is a liquid, which the equation does not describe</source>
        <translation>À %1 °F, le gaz (%2) se condense au-dessus de %3 psi relatifs (sa pression de vapeur saturante) : à %4 psi, c&apos;est un liquide, que l&apos;équation ne décrit pas</translation>
    </message>
    <message>
        <source>%1 g of %2 in %3 L at %4 °F would be partly liquid, which the equation does not describe; liquid and vapour together stay at the vapour pressure, %5 psi gauge</source>
        <translation>%1 g de gaz (%2) dans %3 L à %4 °F seraient en partie liquides, ce que l&apos;équation ne décrit pas ; liquide et vapeur restent ensemble à la pression de vapeur saturante, %5 psi relatifs</translation>
    </message>
    <message>
        <source>Below %1 °F the tank would hold liquid: there the curve crosses the vapour-pressure line</source>
        <translation>Sous %1 °F, le réservoir contiendrait du liquide : la courbe y croise celle de la pression de vapeur saturante</translation>
    </message>
    <message>
        <source>Below %1 °F the equation gives no gas state for this much gas in this volume</source>
        <translation>Sous %1 °F, l&apos;équation ne donne aucun état gazeux pour cette quantité de gaz dans ce volume</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 liters, %4 grams</source>
        <translation>périmé : calculé pour %1 à %2 °F, %3 litres, %4 grammes</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 psi, %4 grams</source>
        <translation>périmé : calculé pour %1 à %2 °F, %3 psi, %4 grammes</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 psi, %4 liters</source>
        <translation>périmé : calculé pour %1 à %2 °F, %3 psi, %4 litres</translation>
    </message>
    <message>
        <source>out of date: %1 could not be converted</source>
        <translation>périmé : %1 n&apos;a pas pu être converti</translation>
    </message>
    <message>
        <source>Pressure vs. Temperature for %1 grams of %2 in a %3 liter tank.</source>
        <translation>Pression selon la température : %1 grammes (%2) dans %3 litres.</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % high</source>
        <translation>L&apos;équation de référence du gaz (%1), %2, donne ici %3 %4 : ce résultat est trop élevé de %5 %</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % low</source>
        <translation>L&apos;équation de référence du gaz (%1), %2, donne ici %3 %4 : ce résultat est trop bas de %5 %</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives a liquid of %3 kg/m³ here, %4 g in %5 L, which this equation does not describe</source>
        <translation>L&apos;équation de référence du gaz (%1), %2, donne ici un liquide de %3 kg/m³, %4 g dans %5 L, que cette équation ne décrit pas</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives liquid and vapour together here, at the vapour pressure %3 psi gauge</source>
        <translation>L&apos;équation de référence du gaz (%1), %2, donne ici liquide et vapeur ensemble, à la pression de vapeur saturante de %3 psi relatifs</translation>
    </message>
    <message>
        <source>No reference value for %1 below %3 °F, the lowest temperature of %2</source>
        <translation>Pas de valeur de référence pour le gaz (%1) au-dessous de %3 °F, la température la plus basse de %2</translation>
    </message>
    <message>
        <source>No reference value for %1 above %3 °F, the highest temperature of %2</source>
        <translation>Pas de valeur de référence pour le gaz (%1) au-dessus de %3 °F, la température la plus haute de %2</translation>
    </message>
    <message>
        <source>No reference value for %1 above %3 MPa, the highest pressure of %2</source>
        <translation>Pas de valeur de référence pour le gaz (%1) au-dessus de %3 MPa, la pression la plus haute de %2</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives no value for this state</source>
        <translation>L&apos;équation de référence du gaz (%1), %2, ne donne aucune valeur pour cet état</translation>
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
        <translation>%1, par l&apos;équation d&apos;état de Beattie–Bridgeman</translation>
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
        <translation>g/mol (masse molaire)</translation>
    </message>
    <message>
        <source>P absolute pressure in atm (1 atm = %1 psi); v molar volume in L/mol; T temperature in K (0 °C = %2 K); R = %3 L·atm/(mol·K).</source>
        <translation>P pression absolue en atm (1 atm = %1 psi) ; v volume molaire en L/mol ; T température en K (0 °C = %2 K) ; R = %3 L·atm/(mol·K).</translation>
    </message>
    <message>
        <source>Gauge pressure of %1 g of %2 in %3 L from %4 °F to %5 °F: %6 psi to %7 psi.</source>
        <translation>Pression relative de %1 g de gaz (%2) dans %3 L de %4 °F à %5 °F : de %6 psi à %7 psi.</translation>
    </message>
    <message>
        <source>The chart was drawn for another gas, mass or volume than the calculation.</source>
        <translation>Le graphique a été tracé pour un autre gaz, une autre masse ou un autre volume que le calcul.</translation>
    </message>
    <message>
        <source>Calculation sheet</source>
        <translation>Note de calcul</translation>
    </message>
    <message>
        <source>Could not print on %1</source>
        <translation>Impossible d&apos;imprimer sur %1</translation>
    </message>
    <message>
        <source>Sent the calculation sheet to %1</source>
        <translation>Note de calcul envoyée à %1</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Calculation Sheet as PDF</source>
        <translation>Exporter la note de calcul en PDF</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>Image PNG en taille double (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Image JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation>Enregistrer le graphique comme image</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Chart Data</source>
        <translation>Exporter les données du graphique</translation>
    </message>
    <message>
        <source>Could not make the file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Could not start printing: %1</source>
        <translation>Impossible de lancer l&apos;impression : %1</translation>
    </message>
</context>
<context>
    <name>ResultMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Export Calculation Sheet as P&amp;DF…</source>
        <translation>Exporter la note de calcul en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Save Chart as Image…</source>
        <translation>Enregistrer le graphique comme i&amp;mage…</translation>
    </message>
    <message>
        <source>&amp;Export Chart Data…</source>
        <translation>&amp;Exporter les données du graphique…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Copy R&amp;esults</source>
        <translation>Copier les résultat&amp;s</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Image</source>
        <translation>Copier l&apos;&amp;image du graphique</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Data</source>
        <translation>Copier les &amp;données du graphique</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Manuel d&apos;utilisation</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Gas EOS Calculator</source>
        <translation>À &amp;propos de Gas EOS Calculator</translation>
    </message>
    <message>
        <source>About Gas EOS Calculator</source>
        <translation>À propos de Gas EOS Calculator</translation>
    </message>
    <message>
        <source>Gas EOS Calculator %1

Pressure, volume or mass of ten gases by the Beattie–Bridgeman equation of state:
P = R·T·(1 − ε)·(v + B)/v² − A/v²,
A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).

Reasonable from about −60 °F to 500 °F and not near a gas&apos;s triple point. The results are approximate: check them independently before you rely on them.

Licence: MIT</source>
        <translation>Gas EOS Calculator %1

Pression, volume ou masse de dix gaz par l&apos;équation d&apos;état de Beattie–Bridgeman :
P = R·T·(1 − ε)·(v + B)/v² − A/v²,
A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).

Valable d&apos;environ −60 °F à 500 °F et loin du point triple d&apos;un gaz. Les résultats sont approchés : vérifiez-les de façon indépendante avant de vous y fier.

Licence : MIT</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>the next or previous control; leaving a field converts it into its twin</source>
        <translation>le contrôle suivant ou précédent ; quitter un champ le convertit dans son jumeau</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Retour, Entrée</translation>
    </message>
    <message>
        <source>in a field: leave it and calculate, while Calculate is shown</source>
        <translation>dans un champ : le quitter et calculer, tant que « Calculer » est affiché</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>appuyer sur le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Haut, Bas</translation>
    </message>
    <message>
        <source>in the gas list or the stop list: the previous or next entry</source>
        <translation>dans la liste des gaz ou celle des températures de fin : l&apos;entrée précédente ou suivante</translation>
    </message>
    <message>
        <source>Alt+Down, F4</source>
        <translation>Alt+Bas, F4</translation>
    </message>
    <message>
        <source>open the gas list or the stop list</source>
        <translation>ouvrir la liste des gaz ou celle des températures de fin</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Gauche, Droite</translation>
    </message>
    <message>
        <source>on the slider or the chart: one degree</source>
        <translation>sur le curseur ou le graphique : un degré</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Page haut, Page bas</translation>
    </message>
    <message>
        <source>on the slider or the chart: five degrees</source>
        <translation>sur le curseur ou le graphique : cinq degrés</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>on the slider or the chart: the ends of the chart</source>
        <translation>sur le curseur ou le graphique : les extrémités du graphique</translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+H</source>
        <translation>Alt+F, Alt+D, Alt+A</translation>
    </message>
    <message>
        <source>open a menu; in an open menu the underlined letter chooses an entry</source>
        <translation>ouvrir un menu ; dans un menu ouvert, la lettre soulignée choisit une entrée</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>the menu bar; Escape goes back to the form</source>
        <translation>la barre de menus ; Échap revient au formulaire</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>close a menu, a list or a dialog</source>
        <translation>fermer un menu, une liste ou une boîte de dialogue</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>ResultSummary</name>
    <message>
        <source>out of range</source>
        <translation>hors limites</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>pression</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masse</translation>
    </message>
    <message>
        <source>Last Newton step</source>
        <translation>Dernier pas de Newton</translation>
    </message>
    <message>
        <source>none: the pressure is computed directly</source>
        <translation>aucun : la pression est calculée directement</translation>
    </message>
    <message>
        <source>none</source>
        <translation>néant</translation>
    </message>
    <message>
        <source>L/mol</source>
        <translation>L/mol</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gaz</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>Pression</translation>
    </message>
    <message>
        <source>psi gauge</source>
        <translation>psi relatifs</translation>
    </message>
    <message>
        <source>psi absolute</source>
        <translation>psi absolus</translation>
    </message>
    <message>
        <source>Pa gauge</source>
        <translation>Pa relatifs</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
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
        <translation>Volume molaire</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>Compressibility factor Z = P·v/(R·T)</source>
        <translation>Facteur de compressibilité Z = P·v/(R·T)</translation>
    </message>
    <message>
        <source>Ideal-gas pressure at the same T and v</source>
        <translation>Pression d&apos;un gaz parfait aux mêmes T et v</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Calculée</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gaz</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>liquide</translation>
    </message>
    <message>
        <source>two-phase</source>
        <translation>diphasique</translation>
    </message>
    <message>
        <source>supercritical</source>
        <translation>supercritique</translation>
    </message>
    <message>
        <source>Reference equation</source>
        <translation>Équation de référence</translation>
    </message>
    <message>
        <source>Reference pressure</source>
        <translation>Pression de référence</translation>
    </message>
    <message>
        <source>Reference volume</source>
        <translation>Volume de référence</translation>
    </message>
    <message>
        <source>Reference mass</source>
        <translation>Masse de référence</translation>
    </message>
    <message>
        <source>Reference density</source>
        <translation>Masse volumique de référence</translation>
    </message>
    <message>
        <source>Reference phase</source>
        <translation>Phase de référence</translation>
    </message>
    <message>
        <source>Deviation from the reference</source>
        <translation>Écart à la référence</translation>
    </message>
</context>
</TS>
