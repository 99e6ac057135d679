#pragma once
// The fastener-type choice list and the approval reference of a fastener name: the parts of the
// fastener vocabulary that need the material vocabulary (which owns the list buffers) and the
// national-annex EC5 record.

struct PS_List_Entry;

// Choice-list groups of Fill_Fastener_Type_List.
constexpr int FASTENER_LIST_PINS = 0x01;        // nail, staple, wood screw, SPAX, ASSY, special nail
constexpr int FASTENER_LIST_DOWELS = 0x02;      // dowel, bolt
constexpr int FASTENER_LIST_CONNECTORS = 0x04;  // A1/B1, C1/C2, C5, C10/C11
constexpr int FASTENER_LIST_PARTNERS = 0x08;    // B1/A1, C2/C1, C11/C10
constexpr int FASTENER_LIST_GLUED = 0x10;       // glued joint
constexpr int FASTENER_LIST_NONE = 0x20;        // no composite action

// Fills the fastener-type list with the groups chosen by `flags` in their fixed order (none,
// glued, pins, dowels, connectors, partners), every one of the 20 entries in colour `farbe`;
// codes[i] receives the list code of entry i (room for 20; may be null) and *count the number of
// entries (may be null). Returns the list, which the next call rewrites.
PS_List_Entry *Fill_Fastener_Type_List(int flags, int farbe, int *count, int *codes);

// The approval reference appended to a fastener name (", ABZ-9.1-449" and the like); "" when
// none applies. Depends on whether a national-annex EC5 record is loaded.
const char *Get_Fastener_Approval_Ref(int type);
