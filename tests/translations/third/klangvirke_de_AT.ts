<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The tests' regional translation: one text of its own, the rest from the
     German one and then from the English one. -->
<TS version="2.1" language="de_AT" sourcelanguage="da">
<context>
    <name>Window</name>
    <message>
        <source>Tilbage</source>
        <translation>Retour</translation>
    </message>
</context>
</TS>
