#pragma once

#include "Info/QoIoTServices.h"
#include "Link/XmlNode.h"

/// The cloud flags, which devices, scenes and the server itself carry under the same names.
namespace CloudServices {

std::string_view elementName(CloudService service);

/// Sets a flag of `record` when `field` is one.
template <typename Record>
void readFlag(Record& record, const XmlNode& field, Required& required)
{
    for (const CloudService service : cloudServices) {
        if (field.name == elementName(service))
            record.cloudFlag(service) = required.integer(field);
    }
}

} // namespace CloudServices
