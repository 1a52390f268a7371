<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small, deliberately unfinished German translation for the tests: what
     it leaves out must come out in English, and its "LYD" is too long for
     the button, which the fit check must catch. -->
<TS version="2.1" language="de" sourcelanguage="da">
<context>
    <name>Window</name>
    <message>
        <source>LYD</source>
        <translation>ABSPIELEN</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Flöte</translation>
    </message>
    <message>
        <source>Klaver</source>
        <translation>Klavier</translation>
    </message>
    <message>
        <source>Trompet</source>
        <translation>Trompete</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Violin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Se og hør, hvad en musikalsk tone består af</source>
        <translation>Sehen und hören, woraus ein musikalischer Ton besteht</translation>
    </message>
    <message>
        <source>Klangvirke-lektion</source>
        <translation>Klangvirke-Lektion &amp; Übung</translation>
    </message>
</context>
</TS>
