// Receipt and payment routines ("روال دريافت و پرداخت"): stored recipes
// the voucher editor runs to add lines in a guided way. A routine is a
// stored definition instance of the class TCFCWizard; its parts are the
// conditions of the main and sub sides' entities (TAccPackDef), the
// instruments of each side (TDocDef) and default accounts with details
// (TAccDefaults). The bit sets admit the values of their pick lists; "all"
// is counted from the lists when the object is made.
//
//   auto* w = Create<TCFCWizard>(nullptr);
//   w->LoadInstance(key);   // the parent chain first, the child's name
//   w->CheckDefaults();     // warns about default codes that are gone
//   ...
//   w->Free();
#pragma once

#include "client/ui/OrvaInstance.h"
#include "platform/ui/Component.h"

#include <QString>

inline constexpr char SCFCWizardClassName[] = "TCFCWizard";
// The facility of the routines' definitions.
inline constexpr int FacCFCWizardsDef = 361;

inline constexpr char SCFCWizDefAccPackNotFound[] =
    "نهاد دريافت و پرداخت پيشفرض (كد %s) يافت نشد. تعريف روال نياز به اصلاح دارد. عمليات بدون توجه به پيشفرض ادامه "
    "خواهد يافت.";
inline constexpr char SCFCWizDefAccNotFound[] =
    "حساب پيشفرض (كد %s) يافت نشد. تعريف روال نياز به اصلاح دارد. عمليات بدون توجه به پيشفرض ادامه خواهد يافت.";
inline constexpr char SCFCWizDefDetNotFound[] =
    "تفصيلي پيشفرض (كد %s) يافت نشد. تعريف روال نياز به اصلاح دارد. عمليات بدون توجه به پيشفرض ادامه خواهد يافت.";

// How a side obtains its instrument (TDocDef.Kind).
enum TCFCWizDocKind : int {
  wdkNone = 0,
  wdkSameAsMain = 1,  // sub side: the main side's instrument, keeping its due date
  wdkMainCashed = 2,  // sub side: the main side's instrument declared cashed
  wdkNewDue = 3,
  wdkNewCash = 4,
  wdkHeld = 5,  // one of the instruments the entity holds
};

// What the sub side is (TCFCWizard.Kind2).
enum TCFCWizSubKind : int { wskAnyAccPack = 0, wskSameAccPack = 1, wskSameAccPackAndAcc = 2, wskAnyAcc = 3 };

// Which entities may be chosen by cfcap_IsUnfin.
enum TCFCWizFinCtrl : int { wfcFin = 0, wfcUnfin = 1, wfcBoth = 2 };

class TAccPackDef : public TPersistent {
  VIVUR_CLASS(TAccPackDef)
 public:
  TAccPackDef();
  int CenterKinds = 0;
  int Fin_UnfinCtrl = wfcBoth;
  int Types = 0;
  int DocStates = 0;
  QString DefaultCode;
  bool DefaultCanNotBeChanged = false;
  QString Hint;
  // Resolved by the defaults check; 0 none.
  int DefaultKey = 0;
};

class TDocDef : public TPersistent {
  VIVUR_CLASS(TDocDef)
 public:
  TDocDef();
  int Kind = wdkNone;
  int DocKinds = 0;
  QString Hint;
};

class TAccDefaults : public TPersistent {
  VIVUR_CLASS(TAccDefaults)
 public:
  TAccDefaults() = default;
  QString DefaultAccCode;
  QString DefaultDet1Code, DefaultDet2Code, DefaultDet3Code, DefaultDet4Code, DefaultDet5Code;
  // The detail code of a level 1 to 5.
  QString& DetCode(int level);
  const QString& DetCode(int level) const { return const_cast<TAccDefaults*>(this)->DetCode(level); }
  // Resolved by the defaults check; 0 none.
  int AccKey = 0;
  int DetKey[5] = {0, 0, 0, 0, 0};
};

class TFinWizard : public TOrvaInstance {
  VIVUR_CLASS(TFinWizard)
 public:
  explicit TFinWizard(TComponent* owner) : TOrvaInstance(owner) {}
};

class TCFCWizard : public TFinWizard {
  VIVUR_CLASS(TCFCWizard)
 public:
  explicit TCFCWizard(TComponent* owner);
  ~TCFCWizard() override;

  bool IsCre = false;
  bool MultipleTranses = false;
  bool Side1SingleAccPack = true;
  QString Desc1;
  bool UseDocDet1In1 = false;
  int DocDet1In1Num = 1;
  int Kind2 = wskAnyAcc;
  bool AccPack2InSameCenter = false;
  bool Side2IsTotalized = false;
  QString Desc2;
  bool UseDocDet1In2 = false;
  int DocDet1In2Num = 1;
  bool UseDocDet2In2 = false;
  int DocDet2In2Num = 1;
  bool HasAux = false;
  QString FinAuxDesc;
  QString UnfinAuxDesc;

  TAccPackDef* AccPackDef1() const { return accPackDef1_; }
  TDocDef* DocDef1() const { return docDef1_; }
  TAccPackDef* AccPackDef2() const { return accPackDef2_; }
  TAccDefaults* AccDefaults2() const { return accDefaults2_; }
  TDocDef* DocDef2() const { return docDef2_; }
  TAccDefaults* FinAuxAccDefaults() const { return finAuxAccDefaults_; }
  TAccDefaults* UnfinAuxAccDefaults() const { return unfinAuxAccDefaults_; }

  // The default codes to keys; each code that is not found warns (OK
  // only), is cleared and its key left 0; a fixed entity that is gone is
  // no longer fixed, so the run asks. Nothing is written back.
  void CheckDefaults();

 private:
  TAccPackDef* accPackDef1_;
  TDocDef* docDef1_;
  TAccPackDef* accPackDef2_;
  TAccDefaults* accDefaults2_;
  TDocDef* docDef2_;
  TAccDefaults* finAuxAccDefaults_;
  TAccDefaults* unfinAuxAccDefaults_;
};

// The key of the entity of that exact code; false (key 0) when none.
bool GetAccPackKeyByCode(const QString& code, int& key);
