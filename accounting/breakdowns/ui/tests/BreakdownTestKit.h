// What the breakdown report tests share: amounts in whole units, a frame
// freed at the end of a scope, and the frame of a class an opener docked.
#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Component.h"

#include <QString>

namespace breakdowntest {

// The amount of `field` in whole units (null: 0).
inline qint64 money(TDataSet* ds, const char* field) {
  TField* f = ds->FieldByName(QString::fromLatin1(field));
  return f->IsNull() ? 0 : f->AsCurrency().raw() / 10000;
}

template <class Frame>
struct FreeFrame {
  Frame* f;
  ~FreeFrame() {
    if (f)
      f->Free();
  }
};

// The first frame of `Frame` under `host`; null when none.
template <class Frame>
Frame* docked(TComponent* host) {
  for (int i = 0; i < host->ComponentCount(); ++i)
    if (auto* f = dynamic_cast<Frame*>(host->Components(i)))
      return f;
  return nullptr;
}

}  // namespace breakdowntest
