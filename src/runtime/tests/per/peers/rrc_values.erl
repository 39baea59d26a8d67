%% UL-CCCH-Message values of rrc_8_6_0.asn encoded by Erlang's asn1
%% application (the peer) for the RRC interoperability tests; the labels pair
%% each row with the C value written by hand in per_rrc_test.cpp.
-module(rrc_values).
-export([rows/0]).

request(Identity, Cause) ->
  {'UL-CCCH-Message',
   {c1, {rrcConnectionRequest,
         {'RRCConnectionRequest',
          {'rrcConnectionRequest-r8',
           {'RRCConnectionRequest-r8-IEs', Identity, Cause, <<0:1>>}}}}}}.

rows() ->
  [{"request_tmsi", 'UL-CCCH-Message',
    request({'s-TMSI', {'S-TMSI', <<16#5A>>, <<16#12345678:32>>}}, 'mo-Signalling')},
   {"request_random", 'UL-CCCH-Message',
    request({randomValue, <<16#0102030405:40>>}, emergency)},
   {"reestablishment", 'UL-CCCH-Message',
    {'UL-CCCH-Message',
     {c1, {rrcConnectionReestablishmentRequest,
           {'RRCConnectionReestablishmentRequest',
            {'rrcConnectionReestablishmentRequest-r8',
             {'RRCConnectionReestablishmentRequest-r8-IEs',
              {'ReestabUE-Identity', <<16#BEEF:16>>, 503, <<16#CAFE:16>>},
              handoverFailure, <<0:2>>}}}}}}}].
