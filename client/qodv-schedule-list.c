<?xml version="1.0" encoding="UTF-8"?>
<qodv-schedule-list>
  <iddv>24</iddv>
  <locked>0</locked>
  <enabled>1</enabled>
  <qoschedule idpos="0">
    <label>new action</label>
    <description />
    <date>2015;07;06</date>
    <time>23;50</time>
    <isalldays>0</isalldays>
    <weekly>0;1;1;1;0;0;0</weekly>
    <monthly>0</monthly>
    <yearly>0</yearly>
    <qodv-state>
      <device id="24">
        <statetype>1</statetype>
        <statevalue>18.5</statevalue>
        <timefleeting>-32768</timefleeting>
        <endvalue>-32768</endvalue>
        <speed>-32768</speed>
      </device>
    </qodv-state>
  </qoschedule>
  <qoschedule idpos="1">
    <label>new action</label>
    <description />
    <date>2015;07;27</date>
    <time>17;23</time>
    <isalldays>1</isalldays>
    <weekly>0;0;0;0;0;0;0</weekly>
    <monthly>0</monthly>
    <yearly>0</yearly>
    <qodv-state>
      <device id="24">
        <statetype>1</statetype>
        <statevalue>21.5</statevalue>
        <timefleeting>-32768</timefleeting>
        <endvalue>-32768</endvalue>
        <speed>-32768</speed>
      </device>
    </qodv-state>
  </qoschedule>
</qodv-schedule-list>
