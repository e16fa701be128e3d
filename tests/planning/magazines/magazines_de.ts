<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German names of automatic magazines for their tests, built by lrelease. -->
<TS version="2.1" language="de">
<context>
    <name>AutomaticMagazines</name>
    <message>
        <source>Recently Added</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
    <message>
        <source>Your latest recipe additions</source>
        <translation>Die zuletzt hinzugefügten Rezepte</translation>
    </message>
    <message numerus="yes">
        <source>%n delicious %1 recipes</source>
        <translation>
            <numerusform>%n leckeres Rezept zum Thema „%1“</numerusform>
            <numerusform>%n leckere Rezepte zum Thema „%1“</numerusform>
        </translation>
    </message>
</context>
</TS>
