%% CAM values of cam_pdu_descriptions_1_3_2.asn encoded by Erlang's asn1
%% application (the peer) for the CAM interoperability tests; the labels pair
%% each row with the C value written by hand in per_cam_test.cpp.
-module(cam_values).
-export([rows/0]).

cam(Station, Delta, Basic, HighFrequency) ->
  {'CAM', {'ItsPduHeader', 1, 2, Station},
   {'CoopAwareness', Delta,
    {'CamParameters', Basic, {basicVehicleContainerHighFrequency, HighFrequency},
     asn1_NOVALUE, asn1_NOVALUE}}}.

rows() ->
  [{"cam_full", 'CAM',
    cam(12345, 1000,
        {'BasicContainer', 5,
         {'ReferencePosition', 487654321, 93456789,
          {'PosConfidenceEllipse', 100, 50, 900}, {'Altitude', 50000, 'alt-000-20'}}},
        {'BasicVehicleContainerHighFrequency',
         {'Heading', 900, 10}, {'Speed', 1500, 100}, forward,
         {'VehicleLength', 45, noTrailerPresent}, 18,
         {'LongitudinalAcceleration', -5, 10}, {'Curvature', 0, 'onePerMeter-0-01'},
         yawRateUsed, {'YawRate', -100, 'degSec-001-00'},
         <<2#0100000:7>>, -1, asn1_NOVALUE, {'LateralAcceleration', 3, 7},
         asn1_NOVALUE, 1, asn1_NOVALUE})},
   {"cam_bounds", 'CAM',
    cam(4294967295, 65535,
        {'BasicContainer', 15,
         {'ReferencePosition', -900000000, 1800000001,
          {'PosConfidenceEllipse', 4095, 0, 3601}, {'Altitude', -100000, unavailable}}},
        {'BasicVehicleContainerHighFrequency',
         {'Heading', 3601, 127}, {'Speed', 16383, 1}, unavailable,
         {'VehicleLength', 1023, unavailable}, 62,
         {'LongitudinalAcceleration', -160, 102}, {'Curvature', -30000, unavailable},
         unavailable, {'YawRate', 32767, unavailable},
         asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE,
         asn1_NOVALUE, asn1_NOVALUE, asn1_NOVALUE})}].
