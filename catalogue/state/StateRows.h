#pragma once

#include "host/primitives/Identifiers.h"

// Row fields that the income-items table carries beside those of the income summary. They have no form of
// their own.
struct StateRowFieldIDs {
    VXImmutableIdentifier id29{29};
    VXImmutableIdentifier id30{30};
    VXImmutableIdentifier id32{32};
    VXImmutableIdentifier id33{33};
    VXImmutableIdentifier id35{35};
    VXImmutableIdentifier id36{36};
    VXImmutableIdentifier id38{38};
    VXImmutableIdentifier id39{39};
    VXImmutableIdentifier id41{41};
    VXImmutableIdentifier id42{42};
    VXImmutableIdentifier id44{44};
    VXImmutableIdentifier id45{45};
    VXImmutableIdentifier id47{47};
    VXImmutableIdentifier id48{48};
    VXImmutableIdentifier id50{50};
    VXImmutableIdentifier id51{51};
    VXImmutableIdentifier id53{53};
    VXImmutableIdentifier id54{54};
    VXImmutableIdentifier id56{56};
    VXImmutableIdentifier id57{57};
    VXImmutableIdentifier id59{59};
    VXImmutableIdentifier id60{60};
    VXImmutableIdentifier id62{62};
    VXImmutableIdentifier id63{63};
    VXImmutableIdentifier id108{108};
    VXImmutableIdentifier id109{109};
    VXImmutableIdentifier id10498{10498};
    VXImmutableIdentifier id10499{10499};
    VXImmutableIdentifier id77{77};
    VXImmutableIdentifier id78{78};
    VXImmutableIdentifier id80{80};
    VXImmutableIdentifier id81{81};
    VXImmutableIdentifier id83{83};
    VXImmutableIdentifier id84{84};
    VXImmutableIdentifier id86{86};
    VXImmutableIdentifier id87{87};
    VXImmutableIdentifier id95{95};
    VXImmutableIdentifier id96{96};
    VXImmutableIdentifier id98{98};
    VXImmutableIdentifier id99{99};
    VXImmutableIdentifier id74{74};
    VXImmutableIdentifier id75{75};
    VXImmutableIdentifier id111{111};
    VXImmutableIdentifier id112{112};
    VXImmutableIdentifier id23074{23074};
    VXImmutableIdentifier id23075{23075};
    VXImmutableIdentifier id101{101};
    VXImmutableIdentifier id102{102};
};
inline constexpr StateRowFieldIDs kStateRowFieldIDs;
