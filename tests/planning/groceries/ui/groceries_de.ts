<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German messages of the Groceries page for its tests, built by lrelease. -->
<TS version="2.1" language="de">
<context>
    <name>Aisles</name>
    <message>
        <source>Produce</source>
        <translation>Obst und Gemüse</translation>
    </message>
    <message>
        <source>Spices and Seasonings</source>
        <translation>Gewürze</translation>
    </message>
</context>
<context>
    <name>GroceryLists</name>
    <message>
        <source>Groceries</source>
        <translation>Einkaufsliste</translation>
    </message>
</context>
<context>
    <name>GroceriesPage</name>
    <message numerus="yes">
        <source>%1 of %n items checked</source>
        <translation>
            <numerusform>%1 von %n Artikel abgehakt</numerusform>
            <numerusform>%1 von %n Artikeln abgehakt</numerusform>
        </translation>
    </message>
</context>
</TS>
