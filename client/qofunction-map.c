<?xml version="1.0" encoding="UTF-8"?>
<qofunction-map>
  <function id="1">
    <label>Gestione</label>
    <color>0xFF9900</color>
    <subfunctions>
      <subfunction id="0">Luci</subfunction>
      <subfunction id="1">Aperture</subfunction>
      <subfunction id="2">Clima</subfunction>
      <subfunction id="3">Utenze</subfunction>
    </subfunctions>
  </function>
  <function id="2">
    <label>Sicurezza</label>
    <color>0xEA4C42</color>
    <subfunctions>
      <subfunction id="0">Allarme</subfunction>
      <subfunction id="1">Fumo e acqua</subfunction>
    </subfunctions>
  </function>
  <function id="3">
    <label>Scenari</label>
    <color>0x3E84CA</color>
    <subfunctions />
  </function>
  <function id="4">
    <label>Risparmio</label>
    <color>0x9BB33C</color>
    <subfunctions>
      <subfunction id="0">Energia elettrica</subfunction>
      <subfunction id="1">Acqua, gas e calore</subfunction>
    </subfunctions>
  </function>
  <function id="5">
    <label>Media</label>
    <color>0xB0C1E8</color>
    <subfunctions>
      <subfunction id="0">Audio</subfunction>
      <subfunction id="1">Video</subfunction>
    </subfunctions>
  </function>
  <function id="6">
    <label>Musica</label>
    <color>0xAD89D3</color>
    <subfunctions />
  </function>
  <function id="7">
    <label>Orari</label>
    <color>0xFDC035</color>
    <subfunctions />
  </function>
  <function id="8">
    <label>Orologio</label>
    <color>0xB0C1E8</color>
    <subfunctions />
  </function>
</qofunction-map>
