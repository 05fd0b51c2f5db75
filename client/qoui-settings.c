<?xml version="1.0" encoding="UTF-8"?>
<qoui-settings>
  <icosize>100</icosize>
  <doorscom>
    <sip sipserver="127.0.0.1" sipint="101" psw="" />
    <apartment lot="1" building="1" apartment="1" name="Villa" desc="Villa degli Ulivi" />
    <cameras>
      <camera id="0" desc="Cancello" url="http://127.0.0.1:8081/cancello.jpg" urlSmall="http://127.0.0.1:8081/cancello-small.jpg" opencode="" />
      <camera id="1" desc="Ingresso" url="http://127.0.0.1:8081/ingresso.jpg" urlSmall="http://127.0.0.1:8081/ingresso-small.jpg" opencode="" />
      <camera id="2" desc="Garage" url="http://127.0.0.1:8081/garage.jpg" urlSmall="http://127.0.0.1:8081/garage-small.jpg" opencode="" />
    </cameras>
    <locks>
      <lock id="0" idDv="35" desc="Cancelletto" />
      <lock id="1" idDv="156" desc="Cancello" />
    </locks>
  </doorscom>
</qoui-settings>
