// The behaviour of a voucher line while it is typed: the handlers the
// voucher definitions name (account and detail keys, codes and names, one
// amount per line, the description and used-description buttons, pattern
// tags, the routine and counterparty variants), installed into the handler
// table of TArtMD_DD_DM, and the hooks through which the other modules
// answer the buttons of theirs (currency conversion, clearing numbers,
// instruments, operation centres, the voucher list's numbers).
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class TDataSet;
class TField;
class TObject;

inline constexpr char SArtAccNotFound[] = "حساب مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SArtAccNotLeaf[] = "حساب بايد \"عملياتي\" باشد (فاقد زيرگروه باشد)";
inline constexpr char SArtAccOtherDept[] = "حساب مربوط به \"بخش\" ديگري است.";
inline constexpr char SArtAccBlocked[] = "حساب \"مسدود\" است و نميتواند در سند درج شود.";
inline constexpr char SArtDetNotFound[] = "تفصيلي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SArtDetNotLeaf[] = "تفصيلي بايد \"عملياتي\" باشد (فاقد زيرگروه باشد)";
inline constexpr char SArtDetOtherDept[] = "تفصيلي مربوط به \"بخش\" ديگري است.";
inline constexpr char SArtDetBlocked[] = "تفصيلي \"مسدود\" است و نميتواند در سند درج شود.";
inline constexpr char SArtCodeSuffix[] = "\r\rكد: %s";
inline constexpr char SArtDetDropped[] = "تفصيلي %s با اين حساب مطابقت نداشته و حذف شد.";
inline constexpr char SArtDetsDropped[] = "تفصيليهاي %s با اين حساب مطابقت نداشته و حذف شدند.";
inline constexpr char SArtAskPickAcc[] = "حسابي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب حساب ميباشيد؟";
inline constexpr char SArtAskPickDet[] = "تفصيلي با کد \"%s\" وجود ندارد. \rآيا مايل به انتخاب تفصيلي ميباشيد؟";
inline constexpr char SArtDetBeforeAcc[] = "انتخاب تفصيلي پيش از انتخاب حساب ميسر نيست.";
inline constexpr char SArtAccHasNoDet[] = "حساب، طبق تعريف فاقد تفصيلي %d است.";
inline constexpr char SArtDetNotAllowed[] = "تفصيلي انتخاب شده (%s) به عنوان تفصيلي %d براي اين حساب قابل قبول نيست.";
inline constexpr char SArtAskClearCounterparty[] =
    "در زمان ذخيره برگه، در صورتي كه طرف حساب اختصاصي فاقد \"حساب\" باشد، تمامي اطلاعات مربوط به آن حذف خواهند شد. "
    "آيا حذف حساب (از طرف حساب اختصاصي) را تاييد ميكنيد؟";
inline constexpr char SArtOpCenterNotFound[] = "مرکز عمليات مالي مورد نظر يافت نشد (يا حذف شده است)";
inline constexpr char SCFCDocSelInProgress[] = "CFCDocSel Already in progress.";

// The answers of other modules; an empty one leaves its button without
// effect (and a validator without a check).
struct TArtLineHooks {
  // Currency conversion: in the amount, side and currency amount, out the
  // converted ones; false when cancelled. caption: the field's name.
  std::function<bool(int curr, const QString& caption, bool& isCre, double& amount, double& currAmount)> ConvertAmount;
  std::function<bool(int curr, const QString& caption, double& amount, double& currAmount)> ConvertToMain;
  // Clearing numbers: kind 0 due, 1 reference, 2 other; the number field
  // of the edited line with its text, and whether the line belongs to no
  // saved voucher whose other lines count and may not be split. The
  // picker fills the field (and may add a line).
  std::function<void(int kind, TField* field, const QString& text, bool noCurArt, bool noSplit)> PickClearingNum;
  // Instruments: a line's and a routine line's check, the picker of an
  // unbound number edit, and a lines dataset's own choice.
  std::function<void(TField* key)> ValidateCFCDocInArt;
  std::function<void(TField* key)> ValidateCFCDocInWizard;
  std::function<bool(QString& num)> PickCFCDoc;
  std::function<void(TDataSet* lines)> ChooseCFCDocForLines;
  // Operation centres: a typed code to its key (false: unknown), the picker.
  std::function<bool(const QString& code, int& key, QString& resolved)> ResolveOpCenterCode;
  std::function<bool(QString& code, int& key)> PickOpCenter;
  // The voucher list's user-number check and base number.
  std::function<void(TField* field)> ValidateUserNum;
  std::function<int(int artKey)> BaseNumOf;
};
void SetArtLineHooks(TArtLineHooks hooks);
const TArtLineHooks& ArtLineHooks();

// Fills the handler table of the voucher definitions (again on each call).
void InstallArtLineHandlers();

// The codes allowed for the line's account at the level: "انتخاب تفصيلي
// پيش از انتخاب حساب ميسر نيست." without an account, "حساب، طبق تعريف
// فاقد تفصيلي %d است." when the account allows none.
QStringList GetAllowedDetCodes(TDataSet* lines, int level, const QString& prefix = QStringLiteral("tr_"));

// The incremental search of used descriptions of kind k (with fromOwner the
// kind follows art_OwnerSW); the choice goes into the kind's column of the
// dataset of the sender.
void PickUsedDesc(TObject* sender, int kind, bool fromOwner);

// The handlers themselves, for the frames that call them directly.
void ArtAccKeyValidate(TField* sender, const QString& prefix = QStringLiteral("tr_"), bool ownDept = false);
void ArtDetKeyValidate(TField* sender, const QString& prefix = QStringLiteral("tr_"), bool ownDept = false);
void ArtAccCodeValidate(TField* sender, const QString& text, const QString& prefix = QStringLiteral("tr_"),
                        bool ownDept = false);
void ArtDetCodeValidate(TField* sender, const QString& text, const QString& prefix = QStringLiteral("tr_"),
                        bool ownDept = false);
void ArtAmountSetText(TField* sender, const QString& text);
// A cleared account (detail) name clears the key of the line (of its level).
void ArtAccNameValidate(TField* sender, const QString& prefix = QStringLiteral("tr_"));
void ArtDetNameValidate(TField* sender, const QString& prefix = QStringLiteral("tr_"));
// The pickers of the code and name buttons (byName: "//").
void ArtAccEditBtnClick(TObject* sender, bool byName, const QString& prefix = QStringLiteral("tr_"), bool ownDept = false);
void ArtDetEditBtnClick(TObject* sender, bool byName, const QString& prefix = QStringLiteral("tr_"), bool ownDept = false);
// The counterparty codes of the sales sheet, checked as they are typed.
void ArtCounterpartyAccCodeSetText(TField* sender, const QString& text);
void ArtCounterpartyDetCodeSetText(TField* sender, const QString& text);
