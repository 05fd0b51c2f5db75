<?xml version="1.0" encoding="UTF-8"?>
<qogeo-map>
  <geozone id="1">
    <label>Piano terra</label>
    <mapfile>piano-terra.png</mapfile>
    <verticallevel>0</verticallevel>
  </geozone>
  <geozone id="2">
    <label>Primo piano</label>
    <mapfile>primo-piano.png</mapfile>
    <verticallevel>1</verticallevel>
  </geozone>
  <geozone id="3">
    <label>Taverna</label>
    <mapfile>taverna.png</mapfile>
    <verticallevel>-1</verticallevel>
  </geozone>
  <geozone id="4">
    <label>Giardino</label>
    <mapfile>giardino.png</mapfile>
    <verticallevel>0</verticallevel>
  </geozone>
</qogeo-map>
