#pragma once

namespace fry {

// The kinds of value a record field holds; the order matches RecordField::Accessor.
enum class FieldKind {
    Int32,
    Int16,
    Double,
    Float,
    Bool,
    String,
    DoubleArray,
    Int32Array,
    PlainBool,  // a bool kept as it is, outside the obscuring
};

}  // namespace fry
