// Fields of a dataset looked up by name once, for code that reads or
// writes the same fields of every row (a row calculation, a walk over the
// rows): the names are looked up again only when another dataset is asked
// for or its list of fields changed (TFields::Version moves to a value no
// list had before whenever a field joins or leaves).
//
//   TFieldRefs<2> refs({"tr_Deb", "tr_Cre"});
//   const auto& f = refs.Of(ds);  // f[0], f[1]; null where ds lacks one
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

template <size_t N>
class TFieldRefs {
 public:
  explicit TFieldRefs(const std::array<const char*, N>& names) : names_(names) {}

  const std::array<TField*, N>& Of(const TDataSet* ds) {
    const uint64_t version = ds->Fields().Version();
    if (ds != dataSet_ || version != version_) {
      for (size_t i = 0; i < N; ++i)
        fields_[i] = ds->FindField(QString::fromLatin1(names_[i]));
      dataSet_ = ds;
      version_ = version;
    }
    return fields_;
  }

 private:
  std::array<const char*, N> names_;
  std::array<TField*, N> fields_{};
  const TDataSet* dataSet_ = nullptr;
  uint64_t version_ = 0;
};
