// Stored definition instances: objects whose whole state is their published
// properties, kept as rows of _orva_Instances. A row's text holds only what
// differs from its parent chain, so loading applies the chain from the root
// down. Texts from the database or from a file are read through
// ReadInstanceText, which lets them set the object's own properties (and its
// sub-objects and collection items) but create nothing.
//
//   auto* def = Create<TMyDef>(nullptr);
//   def->LoadInstance(key);   // EInstanceText for a refused or looping row
#pragma once

#include "platform/rtl/Exception.h"
#include "platform/ui/Component.h"
#include "platform/ui/Registry.h"

#include <QString>

VIVUR_DECLARE_EXCEPTION(EInstanceText, Exception);

inline constexpr char SInstanceRowQuery[] =
    "ins_ParentKey, ins_UserData, ins_Name, ins_Dfm from _orva_Instances where ins_Key = ?";
inline constexpr char SInstanceTextRefused[] = "محتواي ذخيره شده \"%s\" قابل خواندن نيست.";
inline constexpr char SInstanceChainLoops[] = "زنجيره سرگروه‌هاي تعريف شماره %d به خودش بازمي‌گردد.";

// Reads a stored text into `object`: at most 60000 characters, one object of
// the object's own class, no nested objects, no handlers. Raises
// EInstanceText (with `refusal` as its message) before touching the object
// when the text does not qualify; properties the class does not know are
// skipped as the tolerant reader does.
void ReadInstanceText(const QString& text, TComponent* object, const QString& refusal);

class TOrvaInstance : public TComponent {
  VIVUR_CLASS(TOrvaInstance)
 public:
  explicit TOrvaInstance(TComponent* owner) : TComponent(owner) {}

  // Filled by loading: the most derived level's name and user data.
  QString InstanceName;
  int UserData = 0;

  // False when there is no row of that key.
  bool ReadInstanceRow(int key, int& parentKey, int& userData, QString& name, QString& dfm);
  virtual void LoadInstance(int key);

 private:
  void loadChain(int key, QList<int>& seen);
};
