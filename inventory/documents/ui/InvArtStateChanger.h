// Turning the marked sheets of a list from draft into operational or back
// without opening them: the client's checks on every marked row first (one
// failure stops the run before anything is sent), one confirmation, then
// one request per sheet in date order (oldest first to operational, newest
// first to draft) with a stoppable progress window; a failing sheet may be
// skipped and the rest go on; the server's notes are shown at the end and
// the list reads again on the row it was on.
//
//   TBaseArtStateChanger::ChangeToOperational<TInvArtStateChanger>(listFrame);
#pragma once

#include "platform/rtl/DateTime.h"

#include <QList>
#include <QString>

#include <memory>

class TDataSet;
class TPickListCDSFrame;

inline constexpr char SArtStateNeedsGrid[] =
    "براي انجام اينكار، لازم است تا در فرم نمايش فهرست برگههاي %s، از مولفه جدول استفاده شده باشد.";
inline constexpr char SArtStateConfirmToOper[] = "تاييد تغيير وضعيت %d برگه %s از پيشنويس به عملياتي.";
inline constexpr char SArtStateConfirmToDraft[] = "تاييد تغيير وضعيت %d برگه %s از عملياتي به پيشنويس.";
inline constexpr char SArtStateNote[] = "ملاحظات سند %d تاريخ %s - شماره/سري %s: ";
inline constexpr char SArtStateFailed[] =
    "تغيير وضعيت يكي از برگههاي %s با خطا مواجه شد.\r\rپيغام خطا: %s\r\rشماره/سري برگه: %s\rتاريخ: %s\rشماره "
    "سند: %d (در كل %d)\r\rتغيير وضعيت براي ساير برگهها ادامه يابد؟";
inline constexpr char SArtStateRefused[] = "تغيير وضعيت برگه(هاي) علامتگذاري شده ميسر نيست.";
inline constexpr char SArtStateRowInfo[] = "شماره/سري برگه: %s\rتاريخ: %s\rشماره سند: %d (در كل %d)";
inline constexpr char SArtStateMustBeDraft[] = "برگه(هاي) علامتگذاري شده بايد در وضعيت \"پيشنويس\" باشند.";
inline constexpr char SArtStateMustBeOper[] = "برگه(هاي) علامتگذاري شده بايد در وضعيت \"عملياتي\" باشند.";
inline constexpr char SArtStateOtherDept[] =
    "برگه مربوط به بخش (شعبه) ديگري است و كاربر امكان تغيير وضعيت برگههاي ساير بخشها را ندارد.";
inline constexpr char SArtStateOtherFY[] = "برگه(هاي) علامتگذاري شده بايد مربوط به سال مالي جاري باشند.";
inline constexpr char SArtStateLocked[] = "اسناد اين سيستم تا تاريخ %s نسبت به هر اصلاحي محافظت شدهاند.";
inline constexpr char SArtStatePosted[] = "اسناد اين سيستم تا تاريخ %s ثبت قطعي شدهاند.";
inline constexpr char SArtStateNotesTitle[] = "ملاحظات تغيير وضعيت اسناد";

// One marked sheet.
struct TBaseArtStateInf {
  int ArtKey = 0;
  int ArtNum = 0;
  int NumInDept = 0;
  TDateTime ArtDate = 0;
  QString NumText;
};

class TBaseArtStateChanger {
 public:
  TBaseArtStateChanger(TPickListCDSFrame* listFrame, bool toOperational)
      : ListFrame(listFrame), ToOperational(toOperational) {}
  virtual ~TBaseArtStateChanger() = default;

  template <class C>
  static void ChangeToOperational(TPickListCDSFrame* listFrame) {
    C(listFrame, true).Run();
  }
  template <class C>
  static void ChangeToDraft(TPickListCDSFrame* listFrame) {
    C(listFrame, false).Run();
  }

  TPickListCDSFrame* ListFrame;  // not owned
  bool ToOperational;
  QList<TBaseArtStateInf> Items;
  bool Changed = false;
  bool OtherDeptsDenied = false;
  // The server's notes of the last run, as shown to the user.
  QString Notes;

  void Run();

 protected:
  virtual QString GetSheetNumText() = 0;
  virtual QString GetSubsystemCaption() = 0;
  virtual void GetRightNumbers(int& facility, int& otherDeptsFacility) = 0;
  virtual void GetRequestInfo(int& requestNo, QString& caption) = 0;

  // Raises on the current row when it may not change.
  void CheckRow();
  TDataSet* Rows() const;
};

class TInvArtStateChanger : public TBaseArtStateChanger {
 public:
  using TBaseArtStateChanger::TBaseArtStateChanger;

 protected:
  QString GetSheetNumText() override;
  QString GetSubsystemCaption() override;
  void GetRightNumbers(int& facility, int& otherDeptsFacility) override;
  void GetRequestInfo(int& requestNo, QString& caption) override;
};
