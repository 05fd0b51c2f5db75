<?xml version="1.0" encoding="UTF-8"?>
<qodv-config-list>
  <device id="1">
    <dvlabel>Lampadario</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico1010</id_icon>
    <idkey>0</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>135</posx>
      <posy>180</posy>
      <posz>0</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>70</statevalue>
      <uom>%</uom>
    </state>
    <presets>
      <preset value="0">Spenta</preset>
      <preset value="20">Notte</preset>
      <preset value="50">Relax</preset>
      <preset value="80">Lettura</preset>
      <preset value="100">Massimo</preset>
    </presets>
  </device>
  <device id="2">
    <dvlabel>Luce colorata</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico1020</id_icon>
    <idkey>1</idkey>
    <type>qodAnalogRGB</type>
    <minvalue>0</minvalue>
    <maxvalue>255</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>245</posx>
      <posy>56</posy>
      <posz>1</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>20</statetype>
      <statevalue>255;120;40</statevalue>
      <uom />
    </state>
  </device>
  <device id="3">
    <dvlabel>Tavolo</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico1000</id_icon>
    <idkey>2</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>337</posx>
      <posy>140</posy>
      <posz>2</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="4">
    <dvlabel>Piantana</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico1001</id_icon>
    <idkey>3</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>52</posx>
      <posy>218</posy>
      <posz>3</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="5">
    <dvlabel>Isola</dvlabel>
    <description>Cucina</description>
    <id_icon>ico1000</id_icon>
    <idkey>4</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>585</posx>
      <posy>146</posy>
      <posz>4</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="6">
    <dvlabel>Sottopensile</dvlabel>
    <description>Cucina</description>
    <id_icon>ico1002</id_icon>
    <idkey>5</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>660</posx>
      <posy>76</posy>
      <posz>5</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="7">
    <dvlabel>Scrivania</dvlabel>
    <description>Studio</description>
    <id_icon>ico1010</id_icon>
    <idkey>6</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>125</posx>
      <posy>405</posy>
      <posz>6</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>%</uom>
    </state>
    <presets>
      <preset value="0">Spenta</preset>
      <preset value="20">Notte</preset>
      <preset value="50">Relax</preset>
      <preset value="80">Lettura</preset>
      <preset value="100">Massimo</preset>
    </presets>
  </device>
  <device id="8">
    <dvlabel>Plafoniera</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico1000</id_icon>
    <idkey>7</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>378</posx>
      <posy>380</posy>
      <posz>7</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="9">
    <dvlabel>Luce scale</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico1001</id_icon>
    <idkey>8</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>465</posx>
      <posy>410</posy>
      <posz>8</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="10">
    <dvlabel>Specchio</dvlabel>
    <description>Bagno</description>
    <id_icon>ico1002</id_icon>
    <idkey>9</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>670</posx>
      <posy>380</posy>
      <posz>9</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="202">
    <dvlabel>Esco di casa</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico10000</id_icon>
    <idkey>10</idkey>
    <type>qodScene</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>302</posx>
      <posy>450</posy>
      <posz>10</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="11">
    <dvlabel>Vetrata</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico3000</id_icon>
    <idkey>11</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>200</posx>
      <posy>52</posy>
      <posz>11</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="12">
    <dvlabel>Finestra pranzo</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico3000</id_icon>
    <idkey>12</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>350</posx>
      <posy>52</posy>
      <posz>12</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="13">
    <dvlabel>Tende</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico3010</id_icon>
    <idkey>13</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>72</posx>
      <posy>155</posy>
      <posz>13</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Apri</preset>
      <preset value="2">Chiudi</preset>
    </presets>
  </device>
  <device id="14">
    <dvlabel>Veneziana cucina</dvlabel>
    <description>Cucina</description>
    <id_icon>ico3001</id_icon>
    <idkey>14</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>625</posx>
      <posy>76</posy>
      <posz>14</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="15">
    <dvlabel>Finestra studio</dvlabel>
    <description>Studio</description>
    <id_icon>ico3000</id_icon>
    <idkey>15</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>120</posx>
      <posy>450</posy>
      <posz>15</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="16">
    <dvlabel>Finestra bagno</dvlabel>
    <description>Bagno</description>
    <id_icon>ico3000</id_icon>
    <idkey>16</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>635</posx>
      <posy>420</posy>
      <posz>16</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="17">
    <dvlabel>Portoncino</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico2005</id_icon>
    <idkey>17</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>392</posx>
      <posy>440</posy>
      <posz>17</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Aperta</preset>
      <preset value="1">Chiusa</preset>
    </presets>
  </device>
  <device id="24">
    <dvlabel>Zona giorno</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico20000</id_icon>
    <idkey>18</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>5</minvalue>
    <maxvalue>30</maxvalue>
    <step>0.5</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>245</posx>
      <posy>225</posy>
      <posz>18</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>21.5</statevalue>
      <uom>°C</uom>
    </state>
    <presets>
      <preset value="7">Antigelo</preset>
      <preset value="17">Notte</preset>
      <preset value="18.5">Eco</preset>
      <preset value="21.5">Comfort</preset>
    </presets>
  </device>
  <device id="20">
    <dvlabel>Temperatura</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico20001</id_icon>
    <idkey>19</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>-30</minvalue>
    <maxvalue>80</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>135</posx>
      <posy>180</posy>
      <posz>19</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>21.2</statevalue>
      <uom>°C</uom>
    </state>
  </device>
  <device id="21">
    <dvlabel>Umidità</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico20002</id_icon>
    <idkey>20</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>337</posx>
      <posy>140</posy>
      <posz>20</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>48</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="22">
    <dvlabel>Condizionatore</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico2004</id_icon>
    <idkey>21</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>245</posx>
      <posy>60</posy>
      <posz>21</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="23">
    <dvlabel>Cappa</dvlabel>
    <description>Cucina</description>
    <id_icon>ico21000</id_icon>
    <idkey>22</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>652</posx>
      <posy>220</posy>
      <posz>22</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Ferma</preset>
      <preset value="1">Bassa</preset>
      <preset value="2">Media</preset>
      <preset value="3">Alta</preset>
    </presets>
  </device>
  <device id="25">
    <dvlabel>Studio</dvlabel>
    <description>Studio</description>
    <id_icon>ico20000</id_icon>
    <idkey>23</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>5</minvalue>
    <maxvalue>30</maxvalue>
    <step>0.5</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>125</posx>
      <posy>400</posy>
      <posz>23</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>20</statevalue>
      <uom>°C</uom>
    </state>
    <presets>
      <preset value="7">Antigelo</preset>
      <preset value="17">Notte</preset>
      <preset value="18.5">Eco</preset>
      <preset value="21.5">Comfort</preset>
    </presets>
  </device>
  <device id="26">
    <dvlabel>Stagione</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico21000</id_icon>
    <idkey>24</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>378</posx>
      <posy>390</posy>
      <posz>24</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Spento</preset>
      <preset value="1">Inverno</preset>
      <preset value="2">Estate</preset>
      <preset value="3">Auto</preset>
    </presets>
  </device>
  <device id="27">
    <dvlabel>Aspiratore</dvlabel>
    <description>Bagno</description>
    <id_icon>ico2001</id_icon>
    <idkey>25</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>660</posx>
      <posy>385</posy>
      <posz>25</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="30">
    <dvlabel>Presa TV</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico2000</id_icon>
    <idkey>26</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>130</posx>
      <posy>225</posy>
      <posz>26</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="31">
    <dvlabel>Forno</dvlabel>
    <description>Cucina</description>
    <id_icon>ico2000</id_icon>
    <idkey>27</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>670</posx>
      <posy>215</posy>
      <posz>27</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="32">
    <dvlabel>Lavastoviglie</dvlabel>
    <description>Cucina</description>
    <id_icon>ico2000</id_icon>
    <idkey>28</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>640</posx>
      <posy>76</posy>
      <posz>28</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="33">
    <dvlabel>Caffè</dvlabel>
    <description>Cucina</description>
    <id_icon>ico2000</id_icon>
    <idkey>29</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>525</posx>
      <posy>76</posy>
      <posz>29</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="34">
    <dvlabel>Computer</dvlabel>
    <description>Studio</description>
    <id_icon>ico2000</id_icon>
    <idkey>30</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>125</posx>
      <posy>405</posy>
      <posz>30</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="35">
    <dvlabel>Apri cancelletto</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico2010</id_icon>
    <idkey>31</idkey>
    <type>qodDigital</type>
    <minvalue>1</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>320</posx>
      <posy>420</posy>
      <posz>31</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="36">
    <dvlabel>Vacanza</dvlabel>
    <description>Casa vuota</description>
    <id_icon>ico30001</id_icon>
    <idkey>32</idkey>
    <type>qodText</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>400</posx>
      <posy>350</posy>
      <posz>32</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">No</preset>
      <preset value="1">Sì</preset>
    </presets>
  </device>
  <device id="37">
    <dvlabel>Scaldasalviette</dvlabel>
    <description>Bagno</description>
    <id_icon>ico2000</id_icon>
    <idkey>33</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>650</posx>
      <posy>390</posy>
      <posz>33</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="40">
    <dvlabel>Antifurto</dvlabel>
    <description>Modalità</description>
    <id_icon>ico30000</id_icon>
    <idkey>34</idkey>
    <type>qodText</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>330</posx>
      <posy>360</posy>
      <posz>34</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Disinserito</preset>
      <preset value="1">Totale</preset>
      <preset value="2">Notte</preset>
      <preset value="3">Perimetro</preset>
    </presets>
  </device>
  <device id="41">
    <dvlabel>Piano terra</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico4000</id_icon>
    <idkey>35</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>300</posx>
      <posy>440</posy>
      <posz>35</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Disinserito</preset>
      <preset value="1">Inserito</preset>
    </presets>
  </device>
  <device id="42">
    <dvlabel>Portoncino</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico5001</id_icon>
    <idkey>36</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>395</posx>
      <posy>440</posy>
      <posz>36</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="43">
    <dvlabel>Soggiorno</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico5000</id_icon>
    <idkey>37</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>245</posx>
      <posy>225</posy>
      <posz>37</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Riposo</preset>
      <preset value="1">Movimento</preset>
    </presets>
  </device>
  <device id="44">
    <dvlabel>Vetrata</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico5002</id_icon>
    <idkey>38</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>200</posx>
      <posy>46</posy>
      <posz>38</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="45">
    <dvlabel>Finestra cucina</dvlabel>
    <description>Cucina</description>
    <id_icon>ico5002</id_icon>
    <idkey>39</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>625</posx>
      <posy>76</posy>
      <posz>39</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="46">
    <dvlabel>Finestra studio</dvlabel>
    <description>Studio</description>
    <id_icon>ico5002</id_icon>
    <idkey>40</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>120</posx>
      <posy>450</posy>
      <posz>40</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="47">
    <dvlabel>Sirena interna</dvlabel>
    <description>Cucina</description>
    <id_icon>ico4001</id_icon>
    <idkey>41</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>480</posx>
      <posy>180</posy>
      <posz>41</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>alarm.mp3</uom>
    </state>
  </device>
  <device id="48">
    <dvlabel>Fumo cucina</dvlabel>
    <description>Cucina</description>
    <id_icon>ico5003</id_icon>
    <idkey>42</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>660</posx>
      <posy>210</posy>
      <posz>42</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Normale</preset>
      <preset value="1">Fumo</preset>
    </presets>
  </device>
  <device id="49">
    <dvlabel>Sotto lavello</dvlabel>
    <description>Cucina</description>
    <id_icon>ico5004</id_icon>
    <idkey>43</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>625</posx>
      <posy>76</posy>
      <posz>43</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="50">
    <dvlabel>Fumo soggiorno</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico5003</id_icon>
    <idkey>44</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>245</posx>
      <posy>90</posy>
      <posz>44</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Normale</preset>
      <preset value="1">Fumo</preset>
    </presets>
  </device>
  <device id="51">
    <dvlabel>Acqua bagno</dvlabel>
    <description>Bagno</description>
    <id_icon>ico5004</id_icon>
    <idkey>45</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>650</posx>
      <posy>400</posy>
      <posz>45</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="52">
    <dvlabel>Soggiorno</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico15001</id_icon>
    <idkey>46</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>355</posx>
      <posy>42</posy>
      <posz>46</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>jpg:http://127.0.0.1:8081/soggiorno.jpg</uom>
    </state>
  </device>
  <device id="53">
    <dvlabel>Ingresso</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico15000</id_icon>
    <idkey>47</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>450</posx>
      <posy>350</posy>
      <posz>47</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>jpg:http://127.0.0.1:8081/ingresso.jpg</uom>
    </state>
  </device>
  <device id="54">
    <dvlabel>Videocitofono</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico15002</id_icon>
    <idkey>48</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>305</posx>
      <posy>445</posy>
      <posz>48</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>videocitofono</uom>
    </state>
  </device>
  <device id="55">
    <dvlabel>Casse soggiorno</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico4002</id_icon>
    <idkey>49</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>245</posx>
      <posy>225</posy>
      <posz>49</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="56">
    <dvlabel>Radio</dvlabel>
    <description>Stazione</description>
    <id_icon>ico30000</id_icon>
    <idkey>50</idkey>
    <type>qodText</type>
    <minvalue>0</minvalue>
    <maxvalue>5</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>525</posx>
      <posy>230</posy>
      <posz>50</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>2</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Spenta</preset>
      <preset value="1">Classica</preset>
      <preset value="2">Jazz</preset>
      <preset value="3">Notizie</preset>
      <preset value="4">Rock</preset>
      <preset value="5">Lounge</preset>
    </presets>
  </device>
  <device id="57">
    <dvlabel>Casse cucina</dvlabel>
    <description>Cucina</description>
    <id_icon>ico4002</id_icon>
    <idkey>51</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>510</posx>
      <posy>76</posy>
      <posz>51</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="58">
    <dvlabel>Campanello</dvlabel>
    <description>Ingresso</description>
    <id_icon>ico4002</id_icon>
    <idkey>52</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>378</posx>
      <posy>400</posy>
      <posz>52</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>campanello.mp3</uom>
    </state>
  </device>
  <device id="59">
    <dvlabel>TV soggiorno</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico16000</id_icon>
    <idkey>53</idkey>
    <type>qodMediaCat</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>130</posx>
      <posy>225</posy>
      <posz>53</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>http://127.0.0.1:8082/soggiorno</uom>
    </state>
  </device>
  <device id="60">
    <dvlabel>Sorgente</dvlabel>
    <description>Soggiorno</description>
    <id_icon>ico21000</id_icon>
    <idkey>54</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>255</posx>
      <posy>225</posy>
      <posz>54</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">TV</preset>
      <preset value="1">Film</preset>
      <preset value="2">Giochi</preset>
      <preset value="3">Musica</preset>
    </presets>
  </device>
  <device id="61">
    <dvlabel>Ricette</dvlabel>
    <description>Cucina</description>
    <id_icon>ico15003</id_icon>
    <idkey>55</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="1">
      <posx>585</posx>
      <posy>140</posy>
      <posz>55</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>http://127.0.0.1:8082/ricette</uom>
    </state>
  </device>
  <device id="70">
    <dvlabel>Sospensione</dvlabel>
    <description>Camera</description>
    <id_icon>ico1010</id_icon>
    <idkey>56</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>225</posx>
      <posy>150</posy>
      <posz>56</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>35</statevalue>
      <uom>%</uom>
    </state>
    <presets>
      <preset value="0">Spenta</preset>
      <preset value="20">Notte</preset>
      <preset value="50">Relax</preset>
      <preset value="80">Lettura</preset>
      <preset value="100">Massimo</preset>
    </presets>
  </device>
  <device id="71">
    <dvlabel>Comodino sx</dvlabel>
    <description>Camera</description>
    <id_icon>ico1001</id_icon>
    <idkey>57</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>62</posx>
      <posy>68</posy>
      <posz>57</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="72">
    <dvlabel>Comodino dx</dvlabel>
    <description>Camera</description>
    <id_icon>ico1001</id_icon>
    <idkey>58</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>62</posx>
      <posy>236</posy>
      <posz>58</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="73">
    <dvlabel>Luce bagno</dvlabel>
    <description>Bagno</description>
    <id_icon>ico1000</id_icon>
    <idkey>59</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>425</posx>
      <posy>170</posy>
      <posz>59</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="74">
    <dvlabel>Cromoterapia</dvlabel>
    <description>Bagno</description>
    <id_icon>ico1020</id_icon>
    <idkey>60</idkey>
    <type>qodAnalogRGB</type>
    <minvalue>0</minvalue>
    <maxvalue>255</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>415</posx>
      <posy>92</posy>
      <posz>60</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>20</statetype>
      <statevalue>0;0;0</statevalue>
      <uom />
    </state>
  </device>
  <device id="75">
    <dvlabel>Nuvola</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico1000</id_icon>
    <idkey>61</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>610</posx>
      <posy>130</posy>
      <posz>61</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="76">
    <dvlabel>Luce notturna</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico1020</id_icon>
    <idkey>62</idkey>
    <type>qodAnalogRGB</type>
    <minvalue>0</minvalue>
    <maxvalue>255</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>692</posx>
      <posy>205</posy>
      <posz>62</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>20</statetype>
      <statevalue>90;140;255</statevalue>
      <uom />
    </state>
  </device>
  <device id="77">
    <dvlabel>Lanterne</dvlabel>
    <description>Terrazzo</description>
    <id_icon>ico1003</id_icon>
    <idkey>63</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>185</posx>
      <posy>365</posy>
      <posz>63</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="78">
    <dvlabel>Faretti</dvlabel>
    <description>Disimpegno</description>
    <id_icon>ico1002</id_icon>
    <idkey>64</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>365</posx>
      <posy>390</posy>
      <posz>64</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="9">
    <dvlabel>Luce scale</dvlabel>
    <description>Disimpegno</description>
    <id_icon>ico1001</id_icon>
    <idkey>65</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>465</posx>
      <posy>410</posy>
      <posz>65</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="79">
    <dvlabel>Luce ospiti</dvlabel>
    <description>Ospiti</description>
    <id_icon>ico1000</id_icon>
    <idkey>66</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>635</posx>
      <posy>400</posy>
      <posz>66</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="80">
    <dvlabel>Finestra camera</dvlabel>
    <description>Camera</description>
    <id_icon>ico3000</id_icon>
    <idkey>67</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>205</posx>
      <posy>52</posy>
      <posz>67</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="81">
    <dvlabel>Tende camera</dvlabel>
    <description>Camera</description>
    <id_icon>ico3010</id_icon>
    <idkey>68</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>180</posx>
      <posy>230</posy>
      <posz>68</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Apri</preset>
      <preset value="2">Chiudi</preset>
    </presets>
  </device>
  <device id="82">
    <dvlabel>Veneziana bagno</dvlabel>
    <description>Bagno</description>
    <id_icon>ico3001</id_icon>
    <idkey>69</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>415</posx>
      <posy>92</posy>
      <posz>69</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="83">
    <dvlabel>Finestra cameretta</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico3000</id_icon>
    <idkey>70</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>630</posx>
      <posy>76</posy>
      <posz>70</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="84">
    <dvlabel>Tenda da sole</dvlabel>
    <description>Terrazzo</description>
    <id_icon>ico3002</id_icon>
    <idkey>71</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>125</posx>
      <posy>400</posy>
      <posz>71</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="85">
    <dvlabel>Finestra ospiti</dvlabel>
    <description>Ospiti</description>
    <id_icon>ico3000</id_icon>
    <idkey>72</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>645</posx>
      <posy>445</posy>
      <posz>72</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="86">
    <dvlabel>Zona notte</dvlabel>
    <description>Camera</description>
    <id_icon>ico20000</id_icon>
    <idkey>73</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>5</minvalue>
    <maxvalue>30</maxvalue>
    <step>0.5</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>235</posx>
      <posy>180</posy>
      <posz>73</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>18.5</statevalue>
      <uom>°C</uom>
    </state>
    <presets>
      <preset value="7">Antigelo</preset>
      <preset value="17">Notte</preset>
      <preset value="18.5">Eco</preset>
      <preset value="21.5">Comfort</preset>
    </presets>
  </device>
  <device id="87">
    <dvlabel>Climatizzatore</dvlabel>
    <description>Camera</description>
    <id_icon>ico2004</id_icon>
    <idkey>74</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>215</posx>
      <posy>60</posy>
      <posz>74</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="88">
    <dvlabel>Umidità bagno</dvlabel>
    <description>Bagno</description>
    <id_icon>ico20002</id_icon>
    <idkey>75</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>420</posx>
      <posy>170</posy>
      <posz>75</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>63</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="89">
    <dvlabel>Cameretta</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico20000</id_icon>
    <idkey>76</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>5</minvalue>
    <maxvalue>30</maxvalue>
    <step>0.5</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>610</posx>
      <posy>150</posy>
      <posz>76</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>20.5</statevalue>
      <uom>°C</uom>
    </state>
    <presets>
      <preset value="7">Antigelo</preset>
      <preset value="17">Notte</preset>
      <preset value="18.5">Eco</preset>
      <preset value="21.5">Comfort</preset>
    </presets>
  </device>
  <device id="90">
    <dvlabel>Temperatura</dvlabel>
    <description>Disimpegno</description>
    <id_icon>ico20001</id_icon>
    <idkey>77</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>-30</minvalue>
    <maxvalue>80</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>365</posx>
      <posy>390</posy>
      <posz>77</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>19.6</statevalue>
      <uom>°C</uom>
    </state>
  </device>
  <device id="91">
    <dvlabel>Ventilatore</dvlabel>
    <description>Ospiti</description>
    <id_icon>ico2001</id_icon>
    <idkey>78</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>635</posx>
      <posy>400</posy>
      <posz>78</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="92">
    <dvlabel>Presa comodino</dvlabel>
    <description>Camera</description>
    <id_icon>ico2000</id_icon>
    <idkey>79</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>75</posx>
      <posy>70</posy>
      <posz>79</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="93">
    <dvlabel>Idromassaggio</dvlabel>
    <description>Bagno</description>
    <id_icon>ico2000</id_icon>
    <idkey>80</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>415</posx>
      <posy>92</posy>
      <posz>80</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="94">
    <dvlabel>Presa scrivania</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico2000</id_icon>
    <idkey>81</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>605</posx>
      <posy>80</posy>
      <posz>81</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="95">
    <dvlabel>Fioriere</dvlabel>
    <description>Terrazzo</description>
    <id_icon>ico2002</id_icon>
    <idkey>82</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>90</posx>
      <posy>430</posy>
      <posz>82</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="96">
    <dvlabel>Primo piano</dvlabel>
    <description>Disimpegno</description>
    <id_icon>ico4000</id_icon>
    <idkey>83</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>335</posx>
      <posy>380</posy>
      <posz>83</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Disinserito</preset>
      <preset value="1">Inserito</preset>
    </presets>
  </device>
  <device id="97">
    <dvlabel>Disimpegno</dvlabel>
    <description>Disimpegno</description>
    <id_icon>ico5000</id_icon>
    <idkey>84</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>435</posx>
      <posy>380</posy>
      <posz>84</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Riposo</preset>
      <preset value="1">Movimento</preset>
    </presets>
  </device>
  <device id="98">
    <dvlabel>Portafinestra</dvlabel>
    <description>Camera</description>
    <id_icon>ico5001</id_icon>
    <idkey>85</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>180</posx>
      <posy>235</posy>
      <posz>85</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="99">
    <dvlabel>Finestra cameretta</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico5002</id_icon>
    <idkey>86</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>630</posx>
      <posy>76</posy>
      <posz>86</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="100">
    <dvlabel>Finestra ospiti</dvlabel>
    <description>Ospiti</description>
    <id_icon>ico5002</id_icon>
    <idkey>87</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>645</posx>
      <posy>445</posy>
      <posz>87</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="101">
    <dvlabel>Fumo disimpegno</dvlabel>
    <description>Disimpegno</description>
    <id_icon>ico5003</id_icon>
    <idkey>88</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>380</posx>
      <posy>390</posy>
      <posz>88</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Normale</preset>
      <preset value="1">Fumo</preset>
    </presets>
  </device>
  <device id="102">
    <dvlabel>Acqua vasca</dvlabel>
    <description>Bagno</description>
    <id_icon>ico5004</id_icon>
    <idkey>89</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="2">
      <posx>415</posx>
      <posy>110</posy>
      <posz>89</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="103">
    <dvlabel>Cameretta</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico15000</id_icon>
    <idkey>90</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>610</posx>
      <posy>140</posy>
      <posz>90</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>mjpg:http://127.0.0.1:8081/cameretta.mjpg</uom>
    </state>
  </device>
  <device id="104">
    <dvlabel>Terrazzo</dvlabel>
    <description>Terrazzo</description>
    <id_icon>ico15000</id_icon>
    <idkey>91</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>185</posx>
      <posy>365</posy>
      <posz>91</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>jpg:http://127.0.0.1:8081/terrazzo.jpg</uom>
    </state>
  </device>
  <device id="105">
    <dvlabel>Casse camera</dvlabel>
    <description>Camera</description>
    <id_icon>ico4002</id_icon>
    <idkey>92</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>225</posx>
      <posy>150</posy>
      <posz>92</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="106">
    <dvlabel>Casse bagno</dvlabel>
    <description>Bagno</description>
    <id_icon>ico4002</id_icon>
    <idkey>93</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>420</posx>
      <posy>170</posy>
      <posz>93</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="107">
    <dvlabel>Ninna nanna</dvlabel>
    <description>Cameretta</description>
    <id_icon>ico4002</id_icon>
    <idkey>94</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>610</posx>
      <posy>150</posy>
      <posz>94</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="108">
    <dvlabel>TV camera</dvlabel>
    <description>Camera</description>
    <id_icon>ico16000</id_icon>
    <idkey>95</idkey>
    <type>qodMediaCat</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>235</posx>
      <posy>145</posy>
      <posz>95</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>http://127.0.0.1:8082/camera</uom>
    </state>
  </device>
  <device id="109">
    <dvlabel>Sorgente</dvlabel>
    <description>Camera</description>
    <id_icon>ico21000</id_icon>
    <idkey>96</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="2">
      <posx>195</posx>
      <posy>230</posy>
      <posz>96</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">TV</preset>
      <preset value="1">Film</preset>
      <preset value="2">Giochi</preset>
      <preset value="3">Musica</preset>
    </presets>
  </device>
  <device id="110">
    <dvlabel>Cinema</dvlabel>
    <description>Taverna</description>
    <id_icon>ico1010</id_icon>
    <idkey>97</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>380</posx>
      <posy>138</posy>
      <posz>97</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>20</statevalue>
      <uom>%</uom>
    </state>
    <presets>
      <preset value="0">Spenta</preset>
      <preset value="20">Notte</preset>
      <preset value="50">Relax</preset>
      <preset value="80">Lettura</preset>
      <preset value="100">Massimo</preset>
    </presets>
  </device>
  <device id="111">
    <dvlabel>Led schermo</dvlabel>
    <description>Taverna</description>
    <id_icon>ico1020</id_icon>
    <idkey>98</idkey>
    <type>qodAnalogRGB</type>
    <minvalue>0</minvalue>
    <maxvalue>255</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>450</posx>
      <posy>58</posy>
      <posz>98</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>20</statetype>
      <statevalue>170;60;255</statevalue>
      <uom />
    </state>
  </device>
  <device id="112">
    <dvlabel>Biliardo</dvlabel>
    <description>Taverna</description>
    <id_icon>ico1000</id_icon>
    <idkey>99</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>620</posx>
      <posy>120</posy>
      <posz>99</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="113">
    <dvlabel>Luce garage</dvlabel>
    <description>Garage</description>
    <id_icon>ico1000</id_icon>
    <idkey>100</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>125</posx>
      <posy>150</posy>
      <posz>100</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="114">
    <dvlabel>Banco</dvlabel>
    <description>Garage</description>
    <id_icon>ico1002</id_icon>
    <idkey>101</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>170</posx>
      <posy>72</posy>
      <posz>101</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="115">
    <dvlabel>Applique</dvlabel>
    <description>Cantina</description>
    <id_icon>ico1001</id_icon>
    <idkey>102</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>320</posx>
      <posy>400</posy>
      <posz>102</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="9">
    <dvlabel>Luce scale</dvlabel>
    <description>Scale</description>
    <id_icon>ico1001</id_icon>
    <idkey>103</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>458</posx>
      <posy>410</posy>
      <posz>103</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="116">
    <dvlabel>Pannello led</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico1000</id_icon>
    <idkey>104</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>645</posx>
      <posy>400</posy>
      <posz>104</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="117">
    <dvlabel>Basculante</dvlabel>
    <description>Garage</description>
    <id_icon>ico3003</id_icon>
    <idkey>105</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>125</posx>
      <posy>454</posy>
      <posz>105</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Apri</preset>
      <preset value="2">Chiudi</preset>
    </presets>
  </device>
  <device id="118">
    <dvlabel>Schermo</dvlabel>
    <description>Taverna</description>
    <id_icon>ico3001</id_icon>
    <idkey>106</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>400</posx>
      <posy>64</posy>
      <posz>106</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="119">
    <dvlabel>Porta cantina</dvlabel>
    <description>Cantina</description>
    <id_icon>ico2005</id_icon>
    <idkey>107</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>330</posx>
      <posy>400</posy>
      <posz>107</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Aperta</preset>
      <preset value="1">Chiusa</preset>
    </presets>
  </device>
  <device id="120">
    <dvlabel>Taverna</dvlabel>
    <description>Taverna</description>
    <id_icon>ico20000</id_icon>
    <idkey>108</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>5</minvalue>
    <maxvalue>30</maxvalue>
    <step>0.5</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>490</posx>
      <posy>170</posy>
      <posz>108</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>19</statevalue>
      <uom>°C</uom>
    </state>
    <presets>
      <preset value="7">Antigelo</preset>
      <preset value="17">Notte</preset>
      <preset value="18.5">Eco</preset>
      <preset value="21.5">Comfort</preset>
    </presets>
  </device>
  <device id="121">
    <dvlabel>Cantina</dvlabel>
    <description>Cantina</description>
    <id_icon>ico20001</id_icon>
    <idkey>109</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>-30</minvalue>
    <maxvalue>80</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>330</posx>
      <posy>365</posy>
      <posz>109</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>13.4</statevalue>
      <uom>°C</uom>
    </state>
  </device>
  <device id="122">
    <dvlabel>Umidità</dvlabel>
    <description>Cantina</description>
    <id_icon>ico20002</id_icon>
    <idkey>110</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>330</posx>
      <posy>440</posy>
      <posz>110</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>71</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="123">
    <dvlabel>Caldaia</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico2003</id_icon>
    <idkey>111</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>675</posx>
      <posy>365</posy>
      <posz>111</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="124">
    <dvlabel>Acqua calda</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico20001</id_icon>
    <idkey>112</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>-30</minvalue>
    <maxvalue>80</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>630</posx>
      <posy>430</posy>
      <posz>112</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>52</statevalue>
      <uom>°C</uom>
    </state>
  </device>
  <device id="125">
    <dvlabel>Ventilazione</dvlabel>
    <description>Garage</description>
    <id_icon>ico21000</id_icon>
    <idkey>113</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>125</posx>
      <posy>140</posy>
      <posz>113</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Ferma</preset>
      <preset value="1">Bassa</preset>
      <preset value="2">Media</preset>
      <preset value="3">Alta</preset>
    </presets>
  </device>
  <device id="126">
    <dvlabel>Ricarica auto</dvlabel>
    <description>Garage</description>
    <id_icon>ico2000</id_icon>
    <idkey>114</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>65</posx>
      <posy>130</posy>
      <posz>114</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="127">
    <dvlabel>Potenza</dvlabel>
    <description>Garage</description>
    <id_icon>ico20003</id_icon>
    <idkey>115</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>11</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>165</posx>
      <posy>130</posy>
      <posz>115</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>2.3</statevalue>
      <uom>kW</uom>
    </state>
  </device>
  <device id="128">
    <dvlabel>Lavatrice</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico2000</id_icon>
    <idkey>116</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>615</posx>
      <posy>430</posy>
      <posz>116</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="129">
    <dvlabel>Asciugatrice</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico2000</id_icon>
    <idkey>117</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>695</posx>
      <posy>410</posy>
      <posz>117</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="130">
    <dvlabel>Frigo vini</dvlabel>
    <description>Cantina</description>
    <id_icon>ico2000</id_icon>
    <idkey>118</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>330</posx>
      <posy>400</posy>
      <posz>118</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="131">
    <dvlabel>Taverna</dvlabel>
    <description>Scale</description>
    <id_icon>ico4000</id_icon>
    <idkey>119</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>458</posx>
      <posy>380</posy>
      <posz>119</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Disinserito</preset>
      <preset value="1">Inserito</preset>
    </presets>
  </device>
  <device id="132">
    <dvlabel>Basculante</dvlabel>
    <description>Garage</description>
    <id_icon>ico5001</id_icon>
    <idkey>120</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>125</posx>
      <posy>454</posy>
      <posz>120</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="133">
    <dvlabel>Garage</dvlabel>
    <description>Garage</description>
    <id_icon>ico5000</id_icon>
    <idkey>121</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>125</posx>
      <posy>140</posy>
      <posz>121</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Riposo</preset>
      <preset value="1">Movimento</preset>
    </presets>
  </device>
  <device id="134">
    <dvlabel>Rete elettrica</dvlabel>
    <description>Rete 230 V</description>
    <id_icon>ico30001</id_icon>
    <idkey>122</idkey>
    <type>qodText</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>620</posx>
      <posy>400</posy>
      <posz>122</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Assente</preset>
      <preset value="1">Presente</preset>
    </presets>
  </device>
  <device id="135">
    <dvlabel>Fumo garage</dvlabel>
    <description>Garage</description>
    <id_icon>ico5003</id_icon>
    <idkey>123</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>125</posx>
      <posy>140</posy>
      <posz>123</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Normale</preset>
      <preset value="1">Fumo</preset>
    </presets>
  </device>
  <device id="136">
    <dvlabel>Fumo caldaia</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico5003</id_icon>
    <idkey>124</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>670</posx>
      <posy>365</posy>
      <posz>124</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Normale</preset>
      <preset value="1">Fumo</preset>
    </presets>
  </device>
  <device id="137">
    <dvlabel>Acqua lavatrice</dvlabel>
    <description>Lavanderia</description>
    <id_icon>ico5004</id_icon>
    <idkey>125</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>635</posx>
      <posy>430</posy>
      <posz>125</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="138">
    <dvlabel>Acqua cantina</dvlabel>
    <description>Cantina</description>
    <id_icon>ico5004</id_icon>
    <idkey>126</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="3">
      <posx>330</posx>
      <posy>400</posy>
      <posz>126</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="139">
    <dvlabel>Garage</dvlabel>
    <description>Garage</description>
    <id_icon>ico15000</id_icon>
    <idkey>127</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>180</posx>
      <posy>90</posy>
      <posz>127</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>jpg:http://127.0.0.1:8081/garage.jpg</uom>
    </state>
  </device>
  <device id="140">
    <dvlabel>Casse taverna</dvlabel>
    <description>Taverna</description>
    <id_icon>ico4002</id_icon>
    <idkey>128</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>490</posx>
      <posy>170</posy>
      <posz>128</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="141">
    <dvlabel>Surround</dvlabel>
    <description>Audio 5.1</description>
    <id_icon>ico30001</id_icon>
    <idkey>129</idkey>
    <type>qodText</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>335</posx>
      <posy>140</posy>
      <posz>129</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">No</preset>
      <preset value="1">Sì</preset>
    </presets>
  </device>
  <device id="142">
    <dvlabel>Proiettore</dvlabel>
    <description>Taverna</description>
    <id_icon>ico16000</id_icon>
    <idkey>130</idkey>
    <type>qodMediaCat</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>380</posx>
      <posy>140</posy>
      <posz>130</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>http://127.0.0.1:8082/cinema</uom>
    </state>
  </device>
  <device id="143">
    <dvlabel>Sorgente</dvlabel>
    <description>Taverna</description>
    <id_icon>ico21000</id_icon>
    <idkey>131</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="3">
      <posx>495</posx>
      <posy>140</posy>
      <posz>131</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">TV</preset>
      <preset value="1">Film</preset>
      <preset value="2">Giochi</preset>
      <preset value="3">Musica</preset>
    </presets>
  </device>
  <device id="150">
    <dvlabel>Vialetto</dvlabel>
    <description>Prato</description>
    <id_icon>ico1003</id_icon>
    <idkey>132</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>305</posx>
      <posy>410</posy>
      <posz>132</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="151">
    <dvlabel>Passo carraio</dvlabel>
    <description>Viale</description>
    <id_icon>ico1003</id_icon>
    <idkey>133</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>135</posx>
      <posy>380</posy>
      <posz>133</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="152">
    <dvlabel>Portico</dvlabel>
    <description>Prato</description>
    <id_icon>ico1001</id_icon>
    <idkey>134</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>260</posx>
      <posy>315</posy>
      <posz>134</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="153">
    <dvlabel>Ghirlanda</dvlabel>
    <description>Pergola</description>
    <id_icon>ico1010</id_icon>
    <idkey>135</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>458</posx>
      <posy>195</posy>
      <posz>135</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>60</statevalue>
      <uom>%</uom>
    </state>
    <presets>
      <preset value="0">Spenta</preset>
      <preset value="20">Notte</preset>
      <preset value="50">Relax</preset>
      <preset value="80">Lettura</preset>
      <preset value="100">Massimo</preset>
    </presets>
  </device>
  <device id="154">
    <dvlabel>Fari subacquei</dvlabel>
    <description>Piscina</description>
    <id_icon>ico1020</id_icon>
    <idkey>136</idkey>
    <type>qodAnalogRGB</type>
    <minvalue>0</minvalue>
    <maxvalue>255</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>630</posx>
      <posy>180</posy>
      <posz>136</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>20</statetype>
      <statevalue>0;190;255</statevalue>
      <uom />
    </state>
  </device>
  <device id="155">
    <dvlabel>Faretti ulivo</dvlabel>
    <description>Prato</description>
    <id_icon>ico1002</id_icon>
    <idkey>137</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>385</posx>
      <posy>400</posy>
      <posz>137</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="156">
    <dvlabel>Cancello</dvlabel>
    <description>Viale</description>
    <id_icon>ico3011</id_icon>
    <idkey>138</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>135</posx>
      <posy>454</posy>
      <posz>138</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Apri</preset>
      <preset value="2">Chiudi</preset>
    </presets>
  </device>
  <device id="35">
    <dvlabel>Apri cancelletto</dvlabel>
    <description>Prato</description>
    <id_icon>ico2010</id_icon>
    <idkey>139</idkey>
    <type>qodDigital</type>
    <minvalue>1</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>325</posx>
      <posy>440</posy>
      <posz>139</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="157">
    <dvlabel>Tenda pergola</dvlabel>
    <description>Pergola</description>
    <id_icon>ico3002</id_icon>
    <idkey>140</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>458</posx>
      <posy>195</posy>
      <posz>140</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Su</preset>
      <preset value="2">Giù</preset>
    </presets>
  </device>
  <device id="158">
    <dvlabel>Copertura</dvlabel>
    <description>Piscina</description>
    <id_icon>ico3011</id_icon>
    <idkey>141</idkey>
    <type>qodAnalogButtons</type>
    <minvalue>0</minvalue>
    <maxvalue>2</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>630</posx>
      <posy>180</posy>
      <posz>141</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Stop</preset>
      <preset value="1">Apri</preset>
      <preset value="2">Chiudi</preset>
    </presets>
  </device>
  <device id="159">
    <dvlabel>Esterna</dvlabel>
    <description>Prato</description>
    <id_icon>ico20001</id_icon>
    <idkey>142</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>-30</minvalue>
    <maxvalue>80</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>340</posx>
      <posy>365</posy>
      <posz>142</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>14.8</statevalue>
      <uom>°C</uom>
    </state>
  </device>
  <device id="160">
    <dvlabel>Umidità</dvlabel>
    <description>Prato</description>
    <id_icon>ico20002</id_icon>
    <idkey>143</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>450</posx>
      <posy>325</posy>
      <posz>143</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>58</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="161">
    <dvlabel>Vento</dvlabel>
    <description>Prato</description>
    <id_icon>ico20003</id_icon>
    <idkey>144</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>150</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>240</posx>
      <posy>180</posy>
      <posz>144</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>12</statevalue>
      <uom>km/h</uom>
    </state>
  </device>
  <device id="162">
    <dvlabel>Acqua piscina</dvlabel>
    <description>Piscina</description>
    <id_icon>ico20000</id_icon>
    <idkey>145</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>5</minvalue>
    <maxvalue>30</maxvalue>
    <step>0.5</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>630</posx>
      <posy>180</posy>
      <posz>145</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>26</statevalue>
      <uom>°C</uom>
    </state>
    <presets>
      <preset value="7">Antigelo</preset>
      <preset value="17">Notte</preset>
      <preset value="18.5">Eco</preset>
      <preset value="21.5">Comfort</preset>
    </presets>
  </device>
  <device id="163">
    <dvlabel>Prato davanti</dvlabel>
    <description>Prato</description>
    <id_icon>ico2002</id_icon>
    <idkey>146</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>360</posx>
      <posy>380</posy>
      <posz>146</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="164">
    <dvlabel>Prato dietro</dvlabel>
    <description>Prato</description>
    <id_icon>ico2002</id_icon>
    <idkey>147</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>280</posx>
      <posy>42</posy>
      <posz>147</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="165">
    <dvlabel>Orto</dvlabel>
    <description>Orto</description>
    <id_icon>ico2002</id_icon>
    <idkey>148</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>630</posx>
      <posy>430</posy>
      <posz>148</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="166">
    <dvlabel>Pompa piscina</dvlabel>
    <description>Piscina</description>
    <id_icon>ico2000</id_icon>
    <idkey>149</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>630</posx>
      <posy>180</posy>
      <posz>149</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
  </device>
  <device id="167">
    <dvlabel>Barbecue</dvlabel>
    <description>Pergola</description>
    <id_icon>ico2000</id_icon>
    <idkey>150</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>458</posx>
      <posy>195</posy>
      <posz>150</posz>
    </geozone>
    <functzones>
      <function id="1">
        <subfunction id="3" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
  </device>
  <device id="168">
    <dvlabel>Perimetro</dvlabel>
    <description>Prato</description>
    <id_icon>ico4000</id_icon>
    <idkey>151</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>260</posx>
      <posy>330</posy>
      <posz>151</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Disinserito</preset>
      <preset value="1">Inserito</preset>
    </presets>
  </device>
  <device id="169">
    <dvlabel>Cancello</dvlabel>
    <description>Viale</description>
    <id_icon>ico5001</id_icon>
    <idkey>152</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>135</posx>
      <posy>454</posy>
      <posz>152</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Chiusa</preset>
      <preset value="1">Aperta</preset>
    </presets>
  </device>
  <device id="170">
    <dvlabel>Pergola</dvlabel>
    <description>Pergola</description>
    <id_icon>ico5000</id_icon>
    <idkey>153</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>458</posx>
      <posy>195</posy>
      <posz>153</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Riposo</preset>
      <preset value="1">Movimento</preset>
    </presets>
  </device>
  <device id="171">
    <dvlabel>Sirena esterna</dvlabel>
    <description>Prato</description>
    <id_icon>ico4001</id_icon>
    <idkey>154</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>115</posx>
      <posy>190</posy>
      <posz>154</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>alarm.mp3</uom>
    </state>
  </device>
  <device id="172">
    <dvlabel>Pozzetto</dvlabel>
    <description>Viale</description>
    <id_icon>ico5004</id_icon>
    <idkey>155</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>135</posx>
      <posy>340</posy>
      <posz>155</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="173">
    <dvlabel>Vano pompa</dvlabel>
    <description>Prato</description>
    <id_icon>ico5004</id_icon>
    <idkey>156</idkey>
    <type>qodDigital</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="4">
      <posx>540</posx>
      <posy>315</posy>
      <posz>156</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">Asciutto</preset>
      <preset value="1">Acqua</preset>
    </presets>
  </device>
  <device id="174">
    <dvlabel>Cancello</dvlabel>
    <description>Viale</description>
    <id_icon>ico15000</id_icon>
    <idkey>157</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>135</posx>
      <posy>454</posy>
      <posz>157</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>jpg:http://127.0.0.1:8081/cancello.jpg</uom>
    </state>
  </device>
  <device id="54">
    <dvlabel>Videocitofono</dvlabel>
    <description>Prato</description>
    <id_icon>ico15002</id_icon>
    <idkey>158</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>325</posx>
      <posy>440</posy>
      <posz>158</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>videocitofono</uom>
    </state>
  </device>
  <device id="175">
    <dvlabel>Piscina</dvlabel>
    <description>Prato</description>
    <id_icon>ico15001</id_icon>
    <idkey>159</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>540</posx>
      <posy>315</posy>
      <posz>159</posz>
    </geozone>
    <functzones>
      <function id="2">
        <subfunction id="2" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>jpg:http://127.0.0.1:8081/piscina.jpg</uom>
    </state>
  </device>
  <device id="176">
    <dvlabel>Casse pergola</dvlabel>
    <description>Pergola</description>
    <id_icon>ico4002</id_icon>
    <idkey>160</idkey>
    <type>qodAnalogMusic</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>458</posx>
      <posy>195</posy>
      <posz>160</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0</statevalue>
      <uom>melodia.mp3</uom>
    </state>
  </device>
  <device id="177">
    <dvlabel>Meteo</dvlabel>
    <description>Prato</description>
    <id_icon>ico15003</id_icon>
    <idkey>161</idkey>
    <type>qodPopup</type>
    <minvalue>0</minvalue>
    <maxvalue>1</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>380</posx>
      <posy>360</posy>
      <posz>161</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>0</statetype>
      <statevalue>0</statevalue>
      <uom>http://127.0.0.1:8082/meteo</uom>
    </state>
  </device>
  <device id="144">
    <dvlabel>Schermo pergola</dvlabel>
    <description>Piscina</description>
    <id_icon>ico21000</id_icon>
    <idkey>162</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>3</maxvalue>
    <step>1</step>
    <locked>0</locked>
    <geozone id="4">
      <posx>540</posx>
      <posy>195</posy>
      <posz>162</posz>
    </geozone>
    <functzones>
      <function id="5">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>1</statevalue>
      <uom />
    </state>
    <presets>
      <preset value="0">TV</preset>
      <preset value="1">Film</preset>
      <preset value="2">Giochi</preset>
      <preset value="3">Musica</preset>
    </presets>
  </device>
  <device id="180">
    <dvlabel>Consumo casa</dvlabel>
    <description>Adesso</description>
    <id_icon>ico20003</id_icon>
    <idkey>163</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>6</maxvalue>
    <step>0.01</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>163</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>3.85</statevalue>
      <uom>kW</uom>
    </state>
  </device>
  <device id="181">
    <dvlabel>Fotovoltaico</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>164</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>6</maxvalue>
    <step>0.01</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>164</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>2.94</statevalue>
      <uom>kW</uom>
    </state>
  </device>
  <device id="182">
    <dvlabel>Dalla rete</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>165</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>6</maxvalue>
    <step>0.01</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>165</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>0.91</statevalue>
      <uom>kW</uom>
    </state>
  </device>
  <device id="183">
    <dvlabel>Batteria</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>166</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>166</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>78</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="184">
    <dvlabel>Luci</dvlabel>
    <description>Carichi</description>
    <id_icon>ico20003</id_icon>
    <idkey>167</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>2000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>167</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>185</statevalue>
      <uom>W</uom>
    </state>
  </device>
  <device id="185">
    <dvlabel>Cucina</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>168</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>4000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>168</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>720</statevalue>
      <uom>W</uom>
    </state>
  </device>
  <device id="186">
    <dvlabel>Clima</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>169</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>4000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>169</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>140</statevalue>
      <uom>W</uom>
    </state>
  </device>
  <device id="187">
    <dvlabel>Lavanderia</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>170</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>4000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>170</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>320</statevalue>
      <uom>W</uom>
    </state>
  </device>
  <device id="188">
    <dvlabel>Piscina</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>171</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>2000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>171</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>185</statevalue>
      <uom>W</uom>
    </state>
  </device>
  <device id="189">
    <dvlabel>Auto</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>172</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>7400</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>172</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>2300</statevalue>
      <uom>W</uom>
    </state>
  </device>
  <device id="190">
    <dvlabel>Consumata</dvlabel>
    <description>Oggi</description>
    <id_icon>ico20003</id_icon>
    <idkey>173</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>200</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>173</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>14.2</statevalue>
      <uom>kWh</uom>
    </state>
  </device>
  <device id="191">
    <dvlabel>Prodotta</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>174</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>200</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>174</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>18.6</statevalue>
      <uom>kWh</uom>
    </state>
  </device>
  <device id="192">
    <dvlabel>Autoconsumo</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>175</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>175</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>64</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="193">
    <dvlabel>Consumata</dvlabel>
    <description>Quest'anno</description>
    <id_icon>ico20003</id_icon>
    <idkey>176</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>20000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>176</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>4218</statevalue>
      <uom>kWh</uom>
    </state>
  </device>
  <device id="194">
    <dvlabel>Prodotta</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>177</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>20000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>177</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="0" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>5630</statevalue>
      <uom>kWh</uom>
    </state>
  </device>
  <device id="195">
    <dvlabel>Oggi</dvlabel>
    <description>Acqua</description>
    <id_icon>ico20003</id_icon>
    <idkey>178</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>5000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>178</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>312</statevalue>
      <uom>l</uom>
    </state>
  </device>
  <device id="196">
    <dvlabel>Irrigazione</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>179</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>5000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>179</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>140</statevalue>
      <uom>l</uom>
    </state>
  </device>
  <device id="197">
    <dvlabel>Cisterna</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>180</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>5000</maxvalue>
    <step>1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>180</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>3150</statevalue>
      <uom>%</uom>
    </state>
  </device>
  <device id="198">
    <dvlabel>Oggi</dvlabel>
    <description>Gas</description>
    <id_icon>ico20003</id_icon>
    <idkey>181</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>100</maxvalue>
    <step>0.01</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>181</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>2.35</statevalue>
      <uom>m³</uom>
    </state>
  </device>
  <device id="199">
    <dvlabel>Questo mese</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>182</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>1000</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>182</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>48.6</statevalue>
      <uom>m³</uom>
    </state>
  </device>
  <device id="178">
    <dvlabel>Potenza caldaia</dvlabel>
    <description>Riscaldamento</description>
    <id_icon>ico20003</id_icon>
    <idkey>183</idkey>
    <type>qodAnalogSlider</type>
    <minvalue>0</minvalue>
    <maxvalue>24</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>183</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>8.4</statevalue>
      <uom>kW</uom>
    </state>
  </device>
  <device id="179">
    <dvlabel>Mandata</dvlabel>
    <description />
    <id_icon>ico20003</id_icon>
    <idkey>184</idkey>
    <type>qodAnalogNumber</type>
    <minvalue>0</minvalue>
    <maxvalue>90</maxvalue>
    <step>0.1</step>
    <locked>1</locked>
    <geozone id="1">
      <posx>0</posx>
      <posy>0</posy>
      <posz>184</posz>
    </geozone>
    <functzones>
      <function id="4">
        <subfunction id="1" />
      </function>
    </functzones>
    <state>
      <statetype>1</statetype>
      <statevalue>41.5</statevalue>
      <uom>°C</uom>
    </state>
  </device>
</qodv-config-list>
