<?xml version="1.0" encoding="UTF-8"?>
<qoscene-config-list>
  <scene id="1">
    <id_device>201</id_device>
    <id_event>1</id_event>
    <scenelabel>Buongiorno</scenelabel>
    <description>Luce del mattino e caffè pronto</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>1</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>1</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="80">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="11">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="14">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>10</timer>
        <qodv-state>
          <device id="24">
            <statetype>1</statetype>
            <statevalue>21.5</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>30</timer>
        <qodv-state>
          <device id="33">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="2">
    <id_device>202</id_device>
    <id_event>2</id_event>
    <scenelabel>Esco+di+casa</scenelabel>
    <description>Spegne le luci e inserisce l'antifurto</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>1</readonly>
    <isghome>0</isghome>
    <isalexa>0</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>2</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="1">
            <statetype>1</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="3">
            <statetype>0</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="5">
            <statetype>0</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="2">
            <statetype>20</statetype>
            <statevalue>0;0;0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="11">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>10</timer>
        <qodv-state>
          <device id="24">
            <statetype>1</statetype>
            <statevalue>18.5</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>30</timer>
        <qodv-state>
          <device id="40">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="3">
    <id_device>203</id_device>
    <id_event>3</id_event>
    <scenelabel>Rientro</scenelabel>
    <description>La casa ti accoglie</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>1</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>3</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="156">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="40">
            <statetype>1</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="117">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>10</timer>
        <qodv-state>
          <device id="8">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="4">
    <id_device>204</id_device>
    <id_event>4</id_event>
    <scenelabel>Cena</scenelabel>
    <description>Luce sul tavolo e musica leggera</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>0</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>4</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="3">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="1">
            <statetype>1</statetype>
            <statevalue>30</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>2</timer>
        <qodv-state>
          <device id="56">
            <statetype>1</statetype>
            <statevalue>5</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="5">
    <id_device>205</id_device>
    <id_event>5</id_event>
    <scenelabel>Cinema</scenelabel>
    <description>Schermo giù e luci soffuse</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>1</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>5</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="118">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="112">
            <statetype>0</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="143">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>10</timer>
        <qodv-state>
          <device id="110">
            <statetype>1</statetype>
            <statevalue>10</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>10</timer>
        <qodv-state>
          <device id="111">
            <statetype>20</statetype>
            <statevalue>40;60;255</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="6">
    <id_device>206</id_device>
    <id_event>6</id_event>
    <scenelabel>Relax</scenelabel>
    <description>Luce calda in soggiorno</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>0</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>6</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="1">
            <statetype>1</statetype>
            <statevalue>20</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="2">
            <statetype>20</statetype>
            <statevalue>255;120;40</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>2</timer>
        <qodv-state>
          <device id="13">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="7">
    <id_device>207</id_device>
    <id_event>7</id_event>
    <scenelabel>Festa</scenelabel>
    <description>Colori in giardino</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>1</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>7</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="153">
            <statetype>1</statetype>
            <statevalue>100</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="154">
            <statetype>20</statetype>
            <statevalue>255;0;160</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>2</timer>
        <qodv-state>
          <device id="150">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>2</timer>
        <qodv-state>
          <device id="155">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="8">
    <id_device>208</id_device>
    <id_event>8</id_event>
    <scenelabel>Buona+notte</scenelabel>
    <description>Chiude la casa per la notte</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>0</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>8</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="11">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="80">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="17">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="1">
            <statetype>1</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="86">
            <statetype>1</statetype>
            <statevalue>17</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>60</timer>
        <qodv-state>
          <device id="40">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="9">
    <id_device>209</id_device>
    <id_event>9</id_event>
    <scenelabel>Lettura</scenelabel>
    <description>Luce piena nello studio</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>1</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>9</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="7">
            <statetype>1</statetype>
            <statevalue>80</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="25">
            <statetype>1</statetype>
            <statevalue>21</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="10">
    <id_device>210</id_device>
    <id_event>10</id_event>
    <scenelabel>Irrigazione</scenelabel>
    <description>Bagna prato e orto</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>0</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>10</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="163">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="165">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>600</timer>
        <qodv-state>
          <device id="163">
            <statetype>0</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>900</timer>
        <qodv-state>
          <device id="165">
            <statetype>0</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="11">
    <id_device>211</id_device>
    <id_event>11</id_event>
    <scenelabel>Temporale</scenelabel>
    <description>Ritira le tende</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>1</readonly>
    <isghome>1</isghome>
    <isalexa>0</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>11</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="84">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="157">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>5</timer>
        <qodv-state>
          <device id="158">
            <statetype>1</statetype>
            <statevalue>2</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
  <scene id="12">
    <id_device>212</id_device>
    <id_event>12</id_event>
    <scenelabel>Vacanza</scenelabel>
    <description>Consumi al minimo</description>
    <id_icon>ico10000</id_icon>
    <type>qodScene</type>
    <readonly>0</readonly>
    <isghome>0</isghome>
    <isalexa>1</isalexa>
    <istelegram>0</istelegram>
    <isifttt>-1</isifttt>
    <clients>
      <client id="255" />
    </clients>
    <geozone>
      <posz>12</posz>
    </geozone>
    <actions>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="36">
            <statetype>0</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="24">
            <statetype>1</statetype>
            <statevalue>7</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="86">
            <statetype>1</statetype>
            <statevalue>7</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>0</timer>
        <qodv-state>
          <device id="123">
            <statetype>0</statetype>
            <statevalue>0</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
      <action>
        <timer>30</timer>
        <qodv-state>
          <device id="40">
            <statetype>1</statetype>
            <statevalue>1</statevalue>
            <timefleeting>-32768</timefleeting>
            <endvalue>-32768</endvalue>
            <speed>-32768</speed>
          </device>
        </qodv-state>
      </action>
    </actions>
  </scene>
</qoscene-config-list>
