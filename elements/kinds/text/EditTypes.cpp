#include "elements/kinds/text/EditTypes.h"

const TTypeInfo& TypeInfoTKIVOEditLink() {
    static const TTypeInfo info = TTypeInfo::Enumeration("TKIVOEditLink", "PEdit", {"CLNone", "CLOne"});
    return info;
}

const TTypeInfo& TypeInfoTKIVOLETTERID() {
    static const TTypeInfo info = TTypeInfo::Enumeration("TKIVOLETTERID", "PEdit", {"LI_Common", "LI_ZT"});
    return info;
}
