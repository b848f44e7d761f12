<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalculationSheet</name>
    <message>
        <source>Calculation sheet</source>
        <translation>Memoria de cálculo</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Elaborada el %1</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Magnitudes</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Beattie–Bridgeman equation of state</source>
        <translation>Ecuación de estado de Beattie–Bridgeman</translation>
    </message>
    <message>
        <source>Constants used for %1</source>
        <translation>Constantes usadas: %1</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
</context>
<context>
    <name>ChartBox</name>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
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
        <translation>presión manométrica</translation>
    </message>
    <message>
        <source>vapour pressure</source>
        <translation>presión de vapor</translation>
    </message>
    <message>
        <source>liquid below %1 °F</source>
        <translation>líquido por debajo de %1 °F</translation>
    </message>
    <message>
        <source>reference equation</source>
        <translation>ecuación de referencia</translation>
    </message>
</context>
<context>
    <name>FeedbackLine</name>
    <message>
        <source>Status: why the last action could not be done</source>
        <translation>Estado: por qué no se pudo realizar la última acción</translation>
    </message>
    <message>
        <source>Notes: doubts about what the window shows</source>
        <translation>Notas: dudas sobre lo que muestra la ventana</translation>
    </message>
    <message>
        <source>Done: what the last action did</source>
        <translation>Hecho: lo que hizo la última acción</translation>
    </message>
    <message>
        <source>out of date</source>
        <translation>desactualizado</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>gas</source>
        <translation>gas</translation>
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
        <translation>pascales</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Newton step</source>
        <translation>paso de Newton</translation>
    </message>
    <message>
        <source>Start Temperature</source>
        <translation>temperatura inicial</translation>
    </message>
    <message>
        <source>Stop Temperature</source>
        <translation>temperatura final</translation>
    </message>
</context>
<context>
    <name>FieldEditing</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Calculate pressure</source>
        <translation>Calcular la presión</translation>
    </message>
    <message>
        <source>Calculate volume</source>
        <translation>Calcular el volumen</translation>
    </message>
    <message>
        <source>Calculate mass</source>
        <translation>Calcular la masa</translation>
    </message>
    <message>
        <source>At %1 °F the pressure is %2 psi, for a gas, mass or volume other than the chart&apos;s</source>
        <translation>A %1 °F la presión es de %2 psi, para un gas, una masa o un volumen distintos de los del gráfico</translation>
    </message>
    <message>
        <source>At %1 °F the pressure is %2 psi</source>
        <translation>A %1 °F la presión es de %2 psi</translation>
    </message>
    <message>
        <source>%1 From %2 °F to %3 °F the gauge pressure goes from %4 psi to %5 psi.</source>
        <translation>%1 De %2 °F a %3 °F la presión manométrica pasa de %4 psi a %5 psi.</translation>
    </message>
    <message>
        <source>Out of date: the gas, mass, volume or range have changed since it was drawn. %1</source>
        <translation>Desactualizado: el gas, la masa, el volumen o el rango han cambiado desde que se dibujó. %1</translation>
    </message>
    <message>
        <source>Chart of gauge pressure in psi against temperature in degrees Fahrenheit</source>
        <translation>Gráfico de la presión manométrica en psi frente a la temperatura en grados Fahrenheit</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;GAS EQUATION OF STATE CODE&lt;&lt;&lt;
By the Gas EOS Calculator contributors
This program uses the Beattie-Bridgeman equation of state to calculate the approximate pressure, volume or mass, given two of the three and the temperature for a specified gaz.
The solutions are reasonable for temperatures from about -60°F to 500°F. The solutions is not valid near the triple point for a given gas.
REMEMBER THE  ENGINEER&apos;S GOLDEN RULE:
NEVER use a 1/4 inch bolt where a 1/2 bolt will do!</source>
        <translation>&gt;&gt;&gt;GAS EQUATION OF STATE CODE&lt;&lt;&lt;
Por los autores de Gas EOS Calculator
Este programa usa la ecuación de estado de Beattie-Bridgeman para calcular de forma aproximada la presión, el volumen o la masa de un gas dado, a partir de dos de las tres magnitudes y de la temperatura.
Los resultados son válidos entre unos -60 °F y 500 °F, pero no cerca del punto triple del gas.
RECUERDE LA REGLA DE ORO DEL INGENIERO:
¡NUNCA use un perno de 1/4 de pulgada donde hace falta uno de 1/2!</translation>
    </message>
    <message>
        <source>THIS SOFTWARE IS TO BE USED AT YOUR OWN RISK. NO ACCURACY IS STATED NOR IMPLIED. DO NOT USE IT IF YOU ARE NOT ABLE TO independently verify THE RESULT. If you do not agree, EXIT NOW</source>
        <translation>ESTE SOFTWARE SE USA BAJO SU PROPIA RESPONSABILIDAD. NO SE GARANTIZA NINGUNA PRECISIÓN, NI EXPRESA NI IMPLÍCITAMENTE. NO LO USE SI NO PUEDE verificar de forma independiente EL RESULTADO. Si no está de acuerdo, SALGA AHORA</translation>
    </message>
    <message>
        <source>If you find an error or want to suggest an improvement, please send me an E-mail with an example of the error or explanation of your suggestion.</source>
        <translation>Si encuentra un error o quiere sugerir una mejora, envíenos un correo electrónico con un ejemplo del error o una explicación de su sugerencia.</translation>
    </message>
    <message>
        <source>If you find some langage mistake, please forgive me. I don&apos;t speak english very well. Thank you
The contributors</source>
        <translation>Si encuentra algún error de idioma, le rogamos que nos disculpe. Gracias
Los autores</translation>
    </message>
    <message>
        <source>The equation is reasonable from about -60 °F to 500 °F.</source>
        <translation>La ecuación es válida entre unos -60 °F y 500 °F.</translation>
    </message>
    <message>
        <source>Gas: one of the ten gases of the list.
The equation is reasonable from about -60 °F to 500 °F, away from the gas&apos;s triple point.</source>
        <translation>Gas: uno de los diez gases de la lista.
La ecuación es válida entre unos -60 °F y 500 °F, lejos del punto triple del gas.</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius (°C).
The equation is reasonable from about -51 °C to 260 °C.</source>
        <translation>Temperatura en grados Celsius (°C).
La ecuación es válida entre unos -51 °C y 260 °C.</translation>
    </message>
    <message>
        <source>Gauge pressure in pascals (Pa), above -101325 Pa; 0 to have it computed.</source>
        <translation>Presión manométrica en pascales (Pa), por encima de -101325 Pa; 0 para que se calcule.</translation>
    </message>
    <message>
        <source>Gauge pressure in pounds per square inch (psi), above -14.6959 psi; 0 to have it computed.</source>
        <translation>Presión manométrica en libras por pulgada cuadrada (psi), por encima de -14.6959 psi; 0 para que se calcule.</translation>
    </message>
    <message>
        <source>Volume of the tank in cubic inches (cu.in.); 0 to have it computed.</source>
        <translation>Volumen del depósito en pulgadas cúbicas (in³); 0 para que se calcule.</translation>
    </message>
    <message>
        <source>Size of the last Newton step of the molar volume, in liters per mole (L/mol).</source>
        <translation>Tamaño del último paso de Newton del volumen molar, en litros por mol (L/mol).</translation>
    </message>
    <message>
        <source>Start temperature of the chart in degrees Fahrenheit (°F); a lower start is raised to -60 °F.</source>
        <translation>Temperatura inicial del gráfico en grados Fahrenheit (°F); un inicio más bajo se eleva a -60 °F.</translation>
    </message>
    <message>
        <source>Stop temperature of the chart in degrees Fahrenheit (°F), 16 °F steps above the start, below 501 °F.</source>
        <translation>Temperatura final del gráfico en grados Fahrenheit (°F), en pasos de 16 °F sobre el inicio, por debajo de 501 °F.</translation>
    </message>
    <message>
        <source>Temperature of the readout in degrees Fahrenheit (°F), any whole degree of the chart.</source>
        <translation>Temperatura de la lectura en grados Fahrenheit (°F), cualquier grado entero del gráfico.</translation>
    </message>
    <message>
        <source>Chart of gauge pressure in psi against temperature in degrees Fahrenheit (°F); the arrow keys move the readout.</source>
        <translation>Gráfico de la presión manométrica en psi frente a la temperatura en grados Fahrenheit (°F); las flechas mueven la lectura.</translation>
    </message>
    <message>
        <source>Computes the missing quantity; Return or Enter in any field does the same.</source>
        <translation>Calcula la magnitud que falta; Retorno o Intro en cualquier campo hace lo mismo.</translation>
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
        <translation>Temperatura:</translation>
    </message>
    <message>
        <source>Temperature in degrees Celsius</source>
        <translation>Temperatura en grados Celsius</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit</source>
        <translation>Temperatura en grados Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature in degrees Fahrenheit (°F).</source>
        <translation>Temperatura en grados Fahrenheit (°F).</translation>
    </message>
    <message>
        <source>Pressure :</source>
        <translation>Presión:</translation>
    </message>
    <message>
        <source>Pressure in pascals</source>
        <translation>Presión en pascales</translation>
    </message>
    <message>
        <source>pascals</source>
        <translation>Pa</translation>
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
        <translation>Volumen en litros</translation>
    </message>
    <message>
        <source>Volume of the tank in liters (L); 0 to have it computed.</source>
        <translation>Volumen del depósito en litros (L); 0 para que se calcule.</translation>
    </message>
    <message>
        <source>liters</source>
        <translation>litros</translation>
    </message>
    <message>
        <source>Volume in cubic inches</source>
        <translation>Volumen en pulgadas cúbicas</translation>
    </message>
    <message>
        <source>cu.in.</source>
        <translation>in³</translation>
    </message>
    <message>
        <source>Mass :</source>
        <translation>Masa:</translation>
    </message>
    <message>
        <source>Mass in grams</source>
        <translation>Masa en gramos</translation>
    </message>
    <message>
        <source>Mass of the gas in grams (g); 0 to have it computed.</source>
        <translation>Masa del gas en gramos (g); 0 para que se calcule.</translation>
    </message>
    <message>
        <source>grams</source>
        <translation>gramos</translation>
    </message>
    <message>
        <source>Mass in pounds</source>
        <translation>Masa en libras</translation>
    </message>
    <message>
        <source>Mass of the gas in pounds (lb); 0 to have it computed.</source>
        <translation>Masa del gas en libras (lb); 0 para que se calcule.</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Difference by Newton method =</source>
        <translation>Último paso de Newton =</translation>
    </message>
    <message>
        <source>Last Newton step of the molar volume, in liters per mole</source>
        <translation>Último paso de Newton del volumen molar, en litros por mol</translation>
    </message>
    <message>
        <source>For range of temperature</source>
        <translation>Para un rango de temperaturas</translation>
    </message>
    <message>
        <source>Start Temperature:</source>
        <translation>Temp. inicial:</translation>
    </message>
    <message>
        <source>Start temperature in degrees Fahrenheit</source>
        <translation>Temperatura inicial en grados Fahrenheit</translation>
    </message>
    <message>
        <source>Stop Temperature:</source>
        <translation>Temp. final:</translation>
    </message>
    <message>
        <source>Stop temperature in degrees Fahrenheit</source>
        <translation>Temperatura final en grados Fahrenheit</translation>
    </message>
    <message>
        <source>Calculate range </source>
        <translation>Calcular rango</translation>
    </message>
    <message>
        <source>Calculate range</source>
        <translation>Calcular rango</translation>
    </message>
    <message>
        <source>Draws the gauge pressure from the start to the stop temperature.</source>
        <translation>Dibuja la presión manométrica desde la temperatura inicial hasta la final.</translation>
    </message>
    <message>
        <source>For a temperature of </source>
        <translation>A la temperatura de </translation>
    </message>
    <message>
        <source>°F, the pressure is</source>
        <translation>°F, la presión es</translation>
    </message>
    <message>
        <source>Chart temperature in degrees Fahrenheit</source>
        <translation>Temperatura del gráfico en grados Fahrenheit</translation>
    </message>
    <message>
        <source>NOT FOR COMMERCIAL USE</source>
        <translation>USO NO COMERCIAL</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVERTENCIA</translation>
    </message>
    <message>
        <source>E X I T</source>
        <translation>S A L I R</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>Gas EOS Calculator contributors</source>
        <translation>Autores de Gas EOS Calculator</translation>
    </message>
    <message>
        <source>Contact: the issue tracker</source>
        <translation>Contacto: el gestor de incidencias</translation>
    </message>
    <message>
        <source>Scroll the form sideways</source>
        <translation>Desplazar el formulario en horizontal</translation>
    </message>
    <message>
        <source>Scroll the form up and down</source>
        <translation>Desplazar el formulario en vertical</translation>
    </message>
    <message>
        <source>Pressure in psi gauge</source>
        <translation>Presión manométrica en psi</translation>
    </message>
    <message>
        <source>Pressure %1 psi gauge, %2 pascals</source>
        <translation>Presión manométrica %1 psi, %2 pascales</translation>
    </message>
    <message>
        <source>Volume %1 liters, %2 cubic inches</source>
        <translation>Volumen %1 litros, %2 pulgadas cúbicas</translation>
    </message>
    <message>
        <source>Mass %1 grams, %2 pounds</source>
        <translation>Masa %1 gramos, %2 libras</translation>
    </message>
    <message>
        <source>Chart drawn: %1 to %2 °F, %3 to %4 psi</source>
        <translation>Gráfico trazado: de %1 a %2 °F, de %3 a %4 psi</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 disponible</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
</context>
<context>
    <name>Gas</name>
    <message>
        <source>Helium</source>
        <translation>Helio</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argón</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hidrógeno</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrógeno</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxígeno</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Gas carbónico</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Amoníaco</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Metano</translation>
    </message>
</context>
<context>
    <name>GasInSentence</name>
    <message>
        <source>helium</source>
        <translation>helio</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>neón</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>argón</translation>
    </message>
    <message>
        <source>hydrogen</source>
        <translation>hidrógeno</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>nitrógeno</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>oxígeno</translation>
    </message>
    <message>
        <source>air</source>
        <translation>aire</translation>
    </message>
    <message>
        <source>carbon dioxide</source>
        <translation>gas carbónico</translation>
    </message>
    <message>
        <source>ammonia</source>
        <translation>amoníaco</translation>
    </message>
    <message>
        <source>methane</source>
        <translation>metano</translation>
    </message>
</context>
<context>
    <name>GasOtherName</name>
    <message>
        <source>Helium</source>
        <translation>Helio</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>Neón</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argón</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hidrógeno</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Nitrógeno</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxígeno</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Carbon Dioxide</source>
        <translation>Dióxido de carbono</translation>
    </message>
    <message>
        <source>Ammonia</source>
        <translation>Amoníaco</translation>
    </message>
    <message>
        <source>Methane</source>
        <translation>Metano</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1; the reference equation gives %2 psi</source>
        <translation>%1; la ecuación de referencia da %2 psi</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>Gas EOS Calculator — User Manual</source>
        <translation>Gas EOS Calculator — Manual de usuario</translation>
    </message>
    <message>
        <source>What it computes</source>
        <translation>Qué calcula</translation>
    </message>
    <message>
        <source>Where the results can be trusted</source>
        <translation>Cuándo se puede confiar en los resultados</translation>
    </message>
    <message>
        <source>A worked example</source>
        <translation>Un ejemplo resuelto</translation>
    </message>
    <message>
        <source>The chart</source>
        <translation>El gráfico</translation>
    </message>
    <message>
        <source>The keyboard</source>
        <translation>El teclado</translation>
    </message>
    <message>
        <source>Notes and failures</source>
        <translation>Notas y fallos</translation>
    </message>
    <message>
        <source>When something cannot be computed</source>
        <translation>Cuando algo no se puede calcular</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Taking results out</source>
        <translation>Sacar los resultados</translation>
    </message>
    <message>
        <source>Printing and the calculation sheet</source>
        <translation>Impresión y memoria de cálculo</translation>
    </message>
    <message>
        <source>Files and settings</source>
        <translation>Archivos y ajustes</translation>
    </message>
    <message>
        <source>How far the equation is from the real gas</source>
        <translation>Cuánto se aparta la ecuación del gas real</translation>
    </message>
    <message>
        <source>In another language</source>
        <translation>En otro idioma</translation>
    </message>
    <message>
        <source>Themes and window sizes</source>
        <translation>Temas y tamaños de ventana</translation>
    </message>
    <message>
        <source>From the command line</source>
        <translation>Desde la línea de órdenes</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Gas EOS Calculator User Manual</source>
        <translation>Gas EOS Calculator – Manual de usuario</translation>
    </message>
    <message>
        <source>User manual</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>This manual is written in English only. The window shows its texts and messages in your language; the tables of the manual quote them in English.</source>
        <translation>Este manual solo está en inglés. La ventana muestra sus textos y mensajes en español; las tablas del manual los citan en inglés.</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Not a number: enter digits with an optional sign, point and exponent</source>
        <translation>No es un número: escriba cifras con signo, punto y exponente opcionales</translation>
    </message>
    <message>
        <source>Value out of range for this field</source>
        <translation>Valor fuera de rango para este campo</translation>
    </message>
    <message>
        <source>Mass must not be zero: enter a mass in grams or pounds</source>
        <translation>La masa no puede ser cero: escriba una masa en gramos o libras</translation>
    </message>
    <message>
        <source>Volume must not be zero: enter a volume in liters or cubic inches</source>
        <translation>El volumen no puede ser cero: escriba un volumen en litros o pulgadas cúbicas</translation>
    </message>
    <message>
        <source>Temperature of absolute zero is not allowed</source>
        <translation>No se admite una temperatura igual al cero absoluto</translation>
    </message>
    <message>
        <source>Temperature below absolute zero is not allowed</source>
        <translation>No se admite una temperatura por debajo del cero absoluto</translation>
    </message>
    <message>
        <source>Absolute pressure of zero is not allowed: enter a gauge pressure above -14.6959 psi</source>
        <translation>No se admite una presión absoluta nula: escriba una presión manométrica por encima de -14.6959 psi</translation>
    </message>
    <message>
        <source>Absolute pressure below zero is not allowed: enter a gauge pressure above -14.6959 psi</source>
        <translation>No se admite una presión absoluta negativa: escriba una presión manométrica por encima de -14.6959 psi</translation>
    </message>
    <message>
        <source>Result out of range: check the values entered</source>
        <translation>Resultado fuera de rango: revise los valores introducidos</translation>
    </message>
    <message>
        <source>No gas state: the equation gives no positive pressure for this much gas in this volume at this temperature</source>
        <translation>Sin estado gaseoso: la ecuación no da ninguna presión positiva para esta cantidad de gas en este volumen a esta temperatura</translation>
    </message>
    <message>
        <source>No solution: the equation has no volume for this pressure and temperature</source>
        <translation>Sin solución: la ecuación no tiene volumen para esta presión y temperatura</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method did not converge in %1 steps)</source>
        <translation>Sin solución para esta presión y temperatura (el método de Newton no convergió en %1 pasos)</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method met a flat slope)</source>
        <translation>Sin solución para esta presión y temperatura (el método de Newton encontró una pendiente nula)</translation>
    </message>
    <message>
        <source>No solution for this pressure and temperature (Newton method ended where the equation does not hold)</source>
        <translation>Sin solución para esta presión y temperatura (el método de Newton terminó donde la ecuación no se cumple)</translation>
    </message>
    <message>
        <source>Unknown gas: choose a gas from the list</source>
        <translation>Gas desconocido: elija un gas de la lista</translation>
    </message>
    <message>
        <source>Choose a stop temperature first</source>
        <translation>Elija primero una temperatura final</translation>
    </message>
    <message>
        <source>Start temperature is not a number: enter it in degrees F</source>
        <translation>La temperatura inicial no es un número: escríbala en grados F</translation>
    </message>
    <message>
        <source>Enter a mass and a volume above zero first</source>
        <translation>Escriba primero una masa y un volumen mayores que cero</translation>
    </message>
    <message>
        <source>Stop temperature must be above the start temperature</source>
        <translation>La temperatura final debe ser mayor que la inicial</translation>
    </message>
    <message>
        <source>Choose a gas from the list</source>
        <translation>Elija un gas de la lista</translation>
    </message>
    <message>
        <source>No stop temperature: the start must be below 485 °F</source>
        <translation>Sin temperatura final: el inicio debe ser inferior a 485 °F</translation>
    </message>
    <message>
        <source>%1: %2 is not a number: write decimals with a point (12.5) and no thousands separators</source>
        <translation>%1: %2 no es un número: escriba los decimales con punto (12.5) y sin separadores de miles</translation>
    </message>
    <message>
        <source>%1: %2 is out of range</source>
        <translation>%1: %2 está fuera de rango</translation>
    </message>
    <message>
        <source>%1: %2 is read as %3</source>
        <translation>%1: %2 se lee como %3</translation>
    </message>
    <message>
        <source>%1 is not one of the ten gases</source>
        <translation>%1 no es ninguno de los diez gases</translation>
    </message>
    <message>
        <source>The temperature %1 °F lies outside -60 to 500 °F, where the equation is reasonable</source>
        <translation>La temperatura de %1 °F está fuera del rango de -60 a 500 °F en el que la ecuación es válida</translation>
    </message>
    <message>
        <source>The density is beyond what the equation handles well (above 0.8 of %1&apos;s critical density)</source>
        <translation>La densidad supera lo que la ecuación describe bien (más de 0.8 veces la densidad crítica de este gas, %1)</translation>
    </message>
    <message>
        <source>The equation has more than one volume at this pressure and temperature; the largest is shown</source>
        <translation>La ecuación tiene más de un volumen a esta presión y temperatura; se muestra el mayor</translation>
    </message>
    <message>
        <source>At %1 °F %2 condenses above %3 psi gauge (its vapour pressure): at %4 psi it is a liquid, which the equation does not describe</source>
        <translation>A %1 °F el %2 se condensa por encima de %3 psi manométricos (su presión de vapor): a %4 psi es un líquido, que la ecuación no describe</translation>
    </message>
    <message>
        <source>%1 g of %2 in %3 L at %4 °F would be partly liquid, which the equation does not describe; liquid and vapour together stay at the vapour pressure, %5 psi gauge</source>
        <translation>%1 g de %2 en %3 L a %4 °F serían en parte líquidos, lo que la ecuación no describe; líquido y vapor juntos se quedan en la presión de vapor, %5 psi manométricos</translation>
    </message>
    <message>
        <source>Below %1 °F the tank would hold liquid: there the curve crosses the vapour-pressure line</source>
        <translation>Por debajo de %1 °F el depósito contendría líquido: allí la curva corta la de presión de vapor</translation>
    </message>
    <message>
        <source>Below %1 °F the equation gives no gas state for this much gas in this volume</source>
        <translation>Por debajo de %1 °F la ecuación no da ningún estado gaseoso para esta cantidad de gas en este volumen</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 liters, %4 grams</source>
        <translation>desactualizado: calculado para %1 a %2 °F, %3 litros, %4 gramos</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 psi, %4 grams</source>
        <translation>desactualizado: calculado para %1 a %2 °F, %3 psi, %4 gramos</translation>
    </message>
    <message>
        <source>out of date: computed for %1 at %2 °F, %3 psi, %4 liters</source>
        <translation>desactualizado: calculado para %1 a %2 °F, %3 psi, %4 litros</translation>
    </message>
    <message>
        <source>out of date: %1 could not be converted</source>
        <translation>desactualizado: no se pudo convertir %1</translation>
    </message>
    <message>
        <source>Pressure vs. Temperature for %1 grams of %2 in a %3 liter tank.</source>
        <translation>Presión según la temperatura para %1 gramos de %2 en %3 litros.</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % high</source>
        <translation>La ecuación de referencia para %1 (%2) da aquí %3 %4: este resultado está un %5 % por encima</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives %3 %4 here: this result is %5 % low</source>
        <translation>La ecuación de referencia para %1 (%2) da aquí %3 %4: este resultado está un %5 % por debajo</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives a liquid of %3 kg/m³ here, %4 g in %5 L, which this equation does not describe</source>
        <translation>La ecuación de referencia para %1 (%2) da aquí un líquido de %3 kg/m³, %4 g en %5 L, que esta ecuación no describe</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives liquid and vapour together here, at the vapour pressure %3 psi gauge</source>
        <translation>La ecuación de referencia para %1 (%2) da aquí líquido y vapor juntos, a la presión de vapor de %3 psi manométricos</translation>
    </message>
    <message>
        <source>No reference value for %1 below %3 °F, the lowest temperature of %2</source>
        <translation>No hay valor de referencia para %1 por debajo de %3 °F, la temperatura más baja de %2</translation>
    </message>
    <message>
        <source>No reference value for %1 above %3 °F, the highest temperature of %2</source>
        <translation>No hay valor de referencia para %1 por encima de %3 °F, la temperatura más alta de %2</translation>
    </message>
    <message>
        <source>No reference value for %1 above %3 MPa, the highest pressure of %2</source>
        <translation>No hay valor de referencia para %1 por encima de %3 MPa, la presión más alta de %2</translation>
    </message>
    <message>
        <source>The reference equation for %1 (%2) gives no value for this state</source>
        <translation>La ecuación de referencia para %1 (%2) no da ningún valor para este estado</translation>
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
        <translation>%1, por la ecuación de estado de Beattie–Bridgeman</translation>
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
        <translation>g/mol (masa molar)</translation>
    </message>
    <message>
        <source>P absolute pressure in atm (1 atm = %1 psi); v molar volume in L/mol; T temperature in K (0 °C = %2 K); R = %3 L·atm/(mol·K).</source>
        <translation>P presión absoluta en atm (1 atm = %1 psi); v volumen molar en L/mol; T temperatura en K (0 °C = %2 K); R = %3 L·atm/(mol·K).</translation>
    </message>
    <message>
        <source>Gauge pressure of %1 g of %2 in %3 L from %4 °F to %5 °F: %6 psi to %7 psi.</source>
        <translation>Presión manométrica de %1 g de %2 en %3 L de %4 °F a %5 °F: de %6 psi a %7 psi.</translation>
    </message>
    <message>
        <source>The chart was drawn for another gas, mass or volume than the calculation.</source>
        <translation>El gráfico se dibujó para otro gas, otra masa u otro volumen que el cálculo.</translation>
    </message>
    <message>
        <source>Calculation sheet</source>
        <translation>Memoria de cálculo</translation>
    </message>
    <message>
        <source>Could not print on %1</source>
        <translation>No se pudo imprimir en %1</translation>
    </message>
    <message>
        <source>Sent the calculation sheet to %1</source>
        <translation>Memoria de cálculo enviada a %1</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export Calculation Sheet as PDF</source>
        <translation>Exportar memoria de cálculo como PDF</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>Imagen PNG al doble de tamaño (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>Imagen JPEG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation>Guardar gráfico como imagen</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Chart Data</source>
        <translation>Exportar datos del gráfico</translation>
    </message>
    <message>
        <source>Could not make the file %1</source>
        <translation>No se pudo crear el archivo %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Could not start printing: %1</source>
        <translation>No se pudo iniciar la impresión: %1</translation>
    </message>
</context>
<context>
    <name>ResultMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Export Calculation Sheet as P&amp;DF…</source>
        <translation>Exportar memoria de cálculo como P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Save Chart as Image…</source>
        <translation>&amp;Guardar gráfico como imagen…</translation>
    </message>
    <message>
        <source>&amp;Export Chart Data…</source>
        <translation>E&amp;xportar datos del gráfico…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Copy R&amp;esults</source>
        <translation>Copiar r&amp;esultados</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Image</source>
        <translation>Copiar &amp;imagen del gráfico</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Data</source>
        <translation>Copiar datos del grá&amp;fico</translation>
    </message>
    <message>
        <source>&amp;User Manual</source>
        <translation>&amp;Manual de usuario</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Gas EOS Calculator</source>
        <translation>&amp;Acerca de Gas EOS Calculator</translation>
    </message>
    <message>
        <source>About Gas EOS Calculator</source>
        <translation>Acerca de Gas EOS Calculator</translation>
    </message>
    <message>
        <source>Gas EOS Calculator %1

Pressure, volume or mass of ten gases by the Beattie–Bridgeman equation of state:
P = R·T·(1 − ε)·(v + B)/v² − A/v²,
A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).

Reasonable from about −60 °F to 500 °F and not near a gas&apos;s triple point. The results are approximate: check them independently before you rely on them.

Licence: MIT</source>
        <translation>Gas EOS Calculator %1

Presión, volumen o masa de diez gases por la ecuación de estado de Beattie–Bridgeman:
P = R·T·(1 − ε)·(v + B)/v² − A/v²,
A = A0·(1 − a/v), B = B0·(1 − b/v), ε = c/(v·T³).

Válida entre unos −60 °F y 500 °F y lejos del punto triple de un gas. Los resultados son aproximados: compruébelos de forma independiente antes de confiar en ellos.

Licencia: MIT</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tabulador, Mayúsculas+Tabulador</translation>
    </message>
    <message>
        <source>the next or previous control; leaving a field converts it into its twin</source>
        <translation>el control siguiente o anterior; salir de un campo lo convierte en su gemelo</translation>
    </message>
    <message>
        <source>Return, Enter</source>
        <translation>Retorno, Intro</translation>
    </message>
    <message>
        <source>in a field: leave it and calculate, while Calculate is shown</source>
        <translation>en un campo: salir de él y calcular, mientras se muestra «Calcular»</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>press the button that has the focus</source>
        <translation>pulsar el botón que tiene el foco</translation>
    </message>
    <message>
        <source>Up, Down</source>
        <translation>Arriba, Abajo</translation>
    </message>
    <message>
        <source>in the gas list or the stop list: the previous or next entry</source>
        <translation>en la lista de gases o la de temperaturas finales: la entrada anterior o siguiente</translation>
    </message>
    <message>
        <source>Alt+Down, F4</source>
        <translation>Alt+Abajo, F4</translation>
    </message>
    <message>
        <source>open the gas list or the stop list</source>
        <translation>abrir la lista de gases o la de temperaturas finales</translation>
    </message>
    <message>
        <source>Left, Right</source>
        <translation>Izquierda, Derecha</translation>
    </message>
    <message>
        <source>on the slider or the chart: one degree</source>
        <translation>en el deslizador o el gráfico: un grado</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Retroceder página, Avanzar página</translation>
    </message>
    <message>
        <source>on the slider or the chart: five degrees</source>
        <translation>en el deslizador o el gráfico: cinco grados</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>on the slider or the chart: the ends of the chart</source>
        <translation>en el deslizador o el gráfico: los extremos del gráfico</translation>
    </message>
    <message>
        <source>Alt+F, Alt+E, Alt+H</source>
        <translation>Alt+A, Alt+E, Alt+Y</translation>
    </message>
    <message>
        <source>open a menu; in an open menu the underlined letter chooses an entry</source>
        <translation>abrir un menú; en un menú abierto, la letra subrayada elige una entrada</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>the menu bar; Escape goes back to the form</source>
        <translation>la barra de menús; Escape vuelve al formulario</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>close a menu, a list or a dialog</source>
        <translation>cerrar un menú, una lista o un diálogo</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>ResultSummary</name>
    <message>
        <source>out of range</source>
        <translation>fuera de rango</translation>
    </message>
    <message>
        <source>pressure</source>
        <translation>presión</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
    </message>
    <message>
        <source>mass</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>Last Newton step</source>
        <translation>Último paso de Newton</translation>
    </message>
    <message>
        <source>none: the pressure is computed directly</source>
        <translation>ninguno: la presión se calcula directamente</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>L/mol</source>
        <translation>L/mol</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Gas</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Presión</translation>
    </message>
    <message>
        <source>psi gauge</source>
        <translation>psi manométricos</translation>
    </message>
    <message>
        <source>psi absolute</source>
        <translation>psi absolutos</translation>
    </message>
    <message>
        <source>Pa gauge</source>
        <translation>Pa manométricos</translation>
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
        <translation>Masa</translation>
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
        <translation>Volumen molar</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>kg/m³</source>
        <translation>kg/m³</translation>
    </message>
    <message>
        <source>Compressibility factor Z = P·v/(R·T)</source>
        <translation>Factor de compresibilidad Z = P·v/(R·T)</translation>
    </message>
    <message>
        <source>Ideal-gas pressure at the same T and v</source>
        <translation>Presión de gas ideal a los mismos T y v</translation>
    </message>
    <message>
        <source>Computed</source>
        <translation>Calculado</translation>
    </message>
    <message>
        <source>gas</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>liquid</source>
        <translation>líquido</translation>
    </message>
    <message>
        <source>two-phase</source>
        <translation>bifásico</translation>
    </message>
    <message>
        <source>supercritical</source>
        <translation>supercrítico</translation>
    </message>
    <message>
        <source>Reference equation</source>
        <translation>Ecuación de referencia</translation>
    </message>
    <message>
        <source>Reference pressure</source>
        <translation>Presión de referencia</translation>
    </message>
    <message>
        <source>Reference volume</source>
        <translation>Volumen de referencia</translation>
    </message>
    <message>
        <source>Reference mass</source>
        <translation>Masa de referencia</translation>
    </message>
    <message>
        <source>Reference density</source>
        <translation>Densidad de referencia</translation>
    </message>
    <message>
        <source>Reference phase</source>
        <translation>Fase de referencia</translation>
    </message>
    <message>
        <source>Deviation from the reference</source>
        <translation>Desviación de la referencia</translation>
    </message>
</context>
</TS>
