// The parts of codec_tables.c that are tables of their own.
#ifndef CTABS_TABLE_WRITERS_H
#define CTABS_TABLE_WRITERS_H

#include <string>

#include "common/ret.h"

class CodecTabs;

namespace ctabs {

// The DEFAULT value rows; fills the members' defaultIndex and drops the
// DEFAULT bit of members whose type has no default row. Ret 9 when a
// default value text is refused.
Ret GenerateCCGDefValues(CodecTabs& tabs, std::string& text);

// The name-value rows; fills nameValueStart and nameValueCount.
void GenerateCCGNameValues(CodecTabs& tabs, std::string& text);

}  // namespace ctabs

#endif
