// The variant of the output sequence for each kind of map: which values it
// draws, which year lines and heading it carries and how its page closes.
#pragma once

#include "mapper/maps/output_sequence.h"

namespace quorvan {

// The stored BASE read from a saved file, shown before the first map.
MapVariant stored_base_variant(const Run& run);
MapVariant single_year_variant(const Run& run);
MapVariant averaged_variant(const Run& run);
// The first map of a difference pass, which becomes the BASE set.
MapVariant base_map_variant(const Run& run);
// The map's own data in a difference pass.
MapVariant original_data_variant(const Run& run);
MapVariant difference_variant(const Run& run);
// The form maps: normalised values, and departures or untransformed values.
MapVariant normal_form_variant(const Run& run);
MapVariant converted_form_variant(const Run& run);

}  // namespace quorvan
