/*
 * Checks that no field listed in meta_data_fields is left empty.
 */
#include "plate/meta_data.h"

#include <algorithm>
#include <iterator>

bool MetaData::complete() const
{
    return std::none_of(
        std::begin(meta_data_fields), std::end(meta_data_fields),
        [this](const MetaDataField &field) { return (this->*field.value).isEmpty(); });
}
