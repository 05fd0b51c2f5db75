<?xml version="1.0" encoding="UTF-8"?>
<qoclient-settings>
  <defaultfunczone>0</defaultfunczone>
  <defaultfuncsubzone>0</defaultfuncsubzone>
  <defaultgeozone>0</defaultgeozone>
  <handcursorvisible>false</handcursorvisible>
  <offline>false</offline>
  <security>0</security>
</qoclient-settings>
