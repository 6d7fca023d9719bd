#pragma once

#include "model/plugin/ObjectProperties.h"
#include "ui/dialogs/PropertySheet.h"

class QelInstance;

// An object's Properties: the General page (its name) always, then the Summary (the project's
// author and description) and Size pages for the project object only. The General page refuses
// a name that another object of the project has, the Size page a width or height outside 0 to
// 5000. The caller reads GetValues only after OK.
class ObjectPropertiesSheet final : public PropertySheet {
public:
    static constexpr int kMaxExtent = 5000;

    // `object` is borrowed for the sheet's life; `values` preset its pages.
    ObjectPropertiesSheet(wxWindow* parent, const QelInstance& object, ObjectProperties values);

    [[nodiscard]] const ObjectProperties& GetValues() const { return m_values; }

private:
    ObjectProperties m_values;
};
