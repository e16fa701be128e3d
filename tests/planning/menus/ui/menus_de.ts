<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A few German course names for the Menus page's tests, built by lrelease. -->
<TS version="2.1" language="de">
<context>
    <name>Courses</name>
    <message>
        <source>Soup</source>
        <translation>Suppe</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptgericht</translation>
    </message>
</context>
</TS>
