%% S1AP-PDU values of s1ap_14_4_0.asn encoded by Erlang's asn1 application
%% (the peer) for the S1AP interoperability tests; the labels pair each row
%% with the C value written by hand in s1ap_values.cpp.
-module(s1ap_values).
-export([rows/0]).

plmn() -> <<16#21, 16#F3, 16#54>>.

setup(IEs) ->
  {initiatingMessage, {'InitiatingMessage', 17, reject, {'S1SetupRequest', IEs}}}.

rows() ->
  [{"s1setup_macro", 'S1AP-PDU',
    setup([{'ProtocolIE-Field', 59, reject,
            {'Global-ENB-ID', plmn(), {'macroENB-ID', <<16#ABCDE:20>>}, asn1_NOVALUE}},
           {'ProtocolIE-Field', 60, ignore, "eNB-Berlin-17"},
           {'ProtocolIE-Field', 64, reject,
            [{'SupportedTAs-Item', <<0, 1>>, [plmn()], asn1_NOVALUE}]},
           {'ProtocolIE-Field', 137, ignore, v128}])},
   {"s1setup_home", 'S1AP-PDU',
    setup([{'ProtocolIE-Field', 59, reject,
            {'Global-ENB-ID', plmn(), {'homeENB-ID', <<16#1234567:28>>}, asn1_NOVALUE}},
           {'ProtocolIE-Field', 64, reject,
            [{'SupportedTAs-Item', <<16#12, 16#34>>, [plmn(), <<16#99, 16#F9, 16#10>>], asn1_NOVALUE},
             {'SupportedTAs-Item', <<16#56, 16#78>>, [<<16#62, 16#F2, 16#20>>], asn1_NOVALUE}]},
           {'ProtocolIE-Field', 137, ignore, v32}])},
   {"s1setup_longmacro", 'S1AP-PDU',
    setup([{'ProtocolIE-Field', 59, reject,
            {'Global-ENB-ID', plmn(), {'long-macroENB-ID', <<16#1FFFFF:21>>}, asn1_NOVALUE}},
           {'ProtocolIE-Field', 64, reject,
            [{'SupportedTAs-Item', <<0, 7>>, [plmn()], asn1_NOVALUE}]},
           {'ProtocolIE-Field', 137, ignore, v256}])}].
