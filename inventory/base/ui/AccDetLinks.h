// The handlers of a row's account and its five detail levels, each linked
// by a key field named after the code and name fields (mfpor_AccCode and
// mfpor_AccName by mfpor_AccKey, mfpor_Det3Code by mfpor_Det3Key) and shown
// through the joined tables "_Accs ac" and "_Dets d1" to "_Dets d5": a key
// re-reads its joined columns (refused when the account or detail is gone),
// a typed code is resolved to a last-level account or an operational detail,
// an emptied name unlinks, and the pickers choose by code or by name.
//
//   TAccDetLinks links_;
//   void det_KeyValidate(TField* f) { links_.DetKeyValidate(f); }
#pragma once

class TField;
class TObject;

inline constexpr char SLinkAccNotFound[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SLinkDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";

class TAccDetLinks {
 public:
  void AccKeyValidate(TField* key);
  void DetKeyValidate(TField* key);
  // Nothing while a key re-reads its columns; a code the resolution
  // replaced ends the typing silently (the replaced code shows).
  void CodeValidate(TField* code, bool detail);
  void NameValidate(TField* name);
  // The picker of a grid column, a data edit or a bare code edit in the
  // tree dialog's mode; byName starts a name search ("//"). A cancelled
  // pick changes nothing.
  void Pick(TObject* sender, bool detail, bool byName, int mode);
  // The key field behind a code or name field.
  static TField* KeyFieldOf(const TField* f);
  // The detail level in a field's name (mfpst_Det3Code: 3); 0 for none.
  static int LevelOf(const TField* f);

 private:
  int inKey_ = 0;
};
