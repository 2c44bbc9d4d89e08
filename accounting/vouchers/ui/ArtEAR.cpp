#include "accounting/vouchers/ui/ArtEAR.h"

#include "accounting/vouchers/ui/ArtMD_DD_DM.h"
#include "accounting/vouchers/ui/EARDlgs.h"
#include "accounting/vouchers/ui/UpdateArtFrame.h"
#include "accounting/vouchers/ui/VouchersUi_p.h"
#include "client/AmountArith.h"
#include "client/ui/AccCltApp.h"
#include "client/ui/MessageDlg.h"
#include "client/ui/XMLFileDlg.h"
#include "controls/ZfdDBGrid.h"
#include "core/SolarDate.h"
#include "core/XMLUtils.h"
#include "core/ui/DynamicCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"
#include "platform/xml/DOMDocument.h"
#include "ui/framework/WaitForm.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

QString name(const char* s) { return QString::fromLatin1(s); }

// The second line of a wait window.
void setLine2(TWaitForm* w, const QString& text) {
  if (!w)
    return;
  w->lbl_Mes2->SetCaption(text);
  if (!w->pnl_Mes2->Visible()) {
    w->pnl_Mes2->SetVisible(true);
    w->FitHeight();
  }
  ProcessMessages();
}

void progress(TWaitForm* w, int total, int done) {
  if (!w)
    return;
  w->SetProgress(total, done);
  ProcessMessages();
  if (w->Cancelled())
    Abort();
}

// Writes a field whatever its read-only flag, and puts the flag back.
void writeField(TField* f, QVariant&& v) { ForceFieldValue(f, std::move(v)); }

// The readers' writes: a text or amount only when not empty or zero.
void putText(TField* f, const QString& s) {
  if (f && !s.isEmpty())
    writeField(f, s);
}

bool putCurr(TField* f, const Currency& c) {
  if (!f || c == Currency())
    return false;
  writeField(f, QVariant::fromValue(c));
  return true;
}

void putDate(TField* f, double d) {
  if (f && d != 0)
    writeField(f, QVariant(TDateTime(d)));
}


// Kinds of the values a line carries, for the reader's check.
enum class TValueKind { Currency, Integer, Date };
struct TValueAttr {
  const char* Name;
  TValueKind Kind;
};
const std::vector<TValueAttr>& lineValues() {
  static const std::vector<TValueAttr> v = [] {
    std::vector<TValueAttr> list = {
        {"Deb", TValueKind::Currency}, {"Cre", TValueKind::Currency},        {"CurrAmount", TValueKind::Currency},
        {"Curr", TValueKind::Integer}, {"UnitAmount", TValueKind::Currency}, {"Unit", TValueKind::Integer},
        {"DueN", TValueKind::Integer}, {"DueD", TValueKind::Date},           {"RefN", TValueKind::Integer},
        {"RefD", TValueKind::Date},    {"OtherN", TValueKind::Integer},      {"OtherD", TValueKind::Date}};
    static const char* const tags[] = {"Tag1", "Tag2",  "Tag3",  "Tag4",  "Tag5",  "Tag6",  "Tag7", "Tag8",
                                       "Tag9", "Tag10", "Tag11", "Tag12", "Tag13", "Tag14", "Tag15"};
    for (const char* t : tags)
      list.push_back({t, TValueKind::Integer});
    return list;
  }();
  return v;
}

bool reads(const QString& text, TValueKind kind) {
  switch (kind) {
    case TValueKind::Currency: {
      Currency c;
      return Currency::tryFromString(text, c);
    }
    case TValueKind::Integer: {
      int i = 0;
      return TryStrToInt(text, i);
    }
    case TValueKind::Date: {
      long double d = 0;
      return TryStrToFloat(text, d);
    }
  }
  return false;
}

// Numbers as the server and the writer put them, read straight from an
// attribute's text (NUL-terminated, not measured first) without a text of
// their own; anything else goes the long way (TryStrToInt,
// Currency::tryFromString), which reads these the same.
// An optional minus and one to nine digits.
bool plainInt(const char* p, int& out) {
  const bool negative = *p == '-';
  if (negative)
    ++p;
  int n = 0, digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (++digits > 9)
      return false;
    n = n * 10 + (*p - '0');
  }
  if (digits == 0 || *p != 0)
    return false;
  out = negative ? -n : n;
  return true;
}

// An optional minus, one to fourteen digits and optionally a point with one
// to four more: always within the range, never rounded.
bool plainCurr(const char* p, Currency& out) {
  const bool negative = *p == '-';
  if (negative)
    ++p;
  int64_t raw = 0;
  int whole = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (++whole > 14)
      return false;
    raw = raw * 10 + (*p - '0');
  }
  if (whole == 0)
    return false;
  int places = 0;
  if (*p != 0) {
    if (*p != '.')
      return false;
    for (++p; *p >= '0' && *p <= '9'; ++p) {
      if (++places > 4)
        return false;
      raw = raw * 10 + (*p - '0');
    }
    if (*p != 0 || places == 0)
      return false;
  }
  for (int k = places; k < 4; ++k)
    raw *= 10;
  out = Currency::fromRaw(negative ? -raw : raw);
  return true;
}

// Names of a few letters, compared in place: most differ in their first
// or second letter.
bool sameName(const char* a, const char* b) {
  for (; *a != 0 && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// The check of one line's amounts, numbers and dates, handed its
// attributes one by one: of several bad values the first in lineValues()
// is named. Names are told apart by their first letter before they are
// compared, and only a value to check is read.
class TLineValueCheck {
 public:
  void Attribute(const char* n, const char* v) {
    const uchar first = uchar(n[0]);
    if (first >= 128)
      return;
    const TTable& t = table();
    for (int k : t.ByFirst[first]) {
      const TValueAttr& value = t.Values[size_t(k)];
      if (!sameName(value.Name, n))
        continue;
      if ((bad_ < 0 || k <= bad_) && !readsAs(v, value.Kind)) {
        bad_ = k;
        badText_ = v;
      }
      return;
    }
  }
  bool Bad() const { return bad_ >= 0; }
  // The refusal of line (1-based) when it is bad.
  Exception Refusal(size_t line) const {
    return Exception(u(SEARBadValue).arg(line).arg(name(lineValues()[size_t(bad_)].Name), QString::fromUtf8(badText_)));
  }

 private:
  struct TTable {
    const std::vector<TValueAttr>& Values = lineValues();
    std::array<std::vector<int>, 128> ByFirst;
    TTable() {
      for (size_t k = 0; k < Values.size(); ++k)
        ByFirst[size_t(uchar(Values[k].Name[0]))].push_back(int(k));
    }
  };
  static const TTable& table() {
    static const TTable t;
    return t;
  }
  // The plain forms are read here, the others the long way.
  static bool readsAs(const char* v, TValueKind kind) {
    int i = 0;
    Currency c;
    return (kind == TValueKind::Currency ? plainCurr(v, c) : plainInt(v, i)) || reads(QString::fromUtf8(v), kind);
  }
  int bad_ = -1;
  const char* badText_ = nullptr;
};

// The account pattern's attributes and their line fields.
const char* const kPatternFields[6][2] = {
    {"AccManDets", "ap_ManDets"}, {"AccTransOpTags", "ap_TransOpTags"}, {"AccTransManTags", "ap_TransManTags"},
    {"AccRemCtrl", "ap_RemCtrl"}, {"AccRemDets", "ap_RemDets"},         {"AccRemTransTags", "ap_RemTransTags"}};

}  // namespace

// ---- TBaseHelper ----

void TBaseHelper::PutStrAttr(const TDOMNode& e, const QString& n, TField* f) {
  if (f && !f->AsString().isEmpty())
    e.setAttribute(n, f->AsString());
}

void TBaseHelper::PutIntAttr(const TDOMNode& e, const QString& n, TField* f) {
  if (f && !f->IsNull() && f->AsInteger() != 0)
    e.setAttribute(n, f->AsInteger());
}

void TBaseHelper::PutInt64Attr(const TDOMNode& e, const QString& n, TField* f) {
  if (f && !f->IsNull() && f->AsLargeInt() != 0)
    e.setAttribute(n, (long long)f->AsLargeInt());
}

void TBaseHelper::PutFloatAttr(const TDOMNode& e, const QString& n, TField* f) {
  if (f && !f->IsNull())
    e.setAttribute(n, double(f->AsDateTime()));
}

bool TBaseHelper::PutCurrAttr(const TDOMNode& e, const QString& n, TField* f) {
  if (!f || f->IsNull() || f->AsCurrency() == Currency())
    return false;
  e.setAttribute(n, f->AsCurrency());
  return true;
}

bool TBaseHelper::GetCurrAttr(const TDOMNode& e, const QString& n, TField* f) {
  return putCurr(f, GetXMLAttrCurr(e, n));
}

void TBaseHelper::GetDateAttr(const TDOMNode& e, const QString& n, TField* f) { putDate(f, GetXMLAttrFloat(e, n)); }

void TBaseHelper::GetIntAttr(const TDOMNode& e, const QString& n, TField* f) { SetIntField(f, GetXMLAttrInt(e, n)); }

void TBaseHelper::GetInt64Attr(const TDOMNode& e, const QString& n, TField* f) {
  SetInt64Field(f, GetXMLAttrInt64(e, n));
}

void TBaseHelper::GetStrAttr(const TDOMNode& e, const QString& n, TField* f) { putText(f, GetXMLAttrRawStr(e, n)); }

void TBaseHelper::GetServerStrAttr(const TDOMNode& e, const QString& n, TField* f) {
  putText(f, GetXMLAttrStr(e, n));
}

void TBaseHelper::SetIntField(TField* f, int value) {
  if (f && value != 0)
    writeField(f, value);
}

void TBaseHelper::SetInt64Field(TField* f, int64_t value) {
  if (f && value != 0)
    writeField(f, qlonglong(value));
}

// ---- TArtHelper ----

TArtHelper::TArtHelper(TUpdateArtFrame* frame) : frame_(frame) {}

TArtHelper::~TArtHelper() {
  if (wait_)
    wait_->Free();
}

TOrvaCDS* TArtHelper::lines() const { return frame_->TransCDS(); }

TField* TArtHelper::field(const char* n) const { return lines() ? lines()->FindField(name(n)) : nullptr; }

TField* TArtHelper::boundField(const char* n) const { return boundField(name(n)); }

TField* TArtHelper::boundField(const QString& n) const { return fieldIndex_.value(n.toCaseFolded(), nullptr); }

void TArtHelper::BindLineFields() {
  fieldIndex_.clear();
  if (const TOrvaCDS* l = lines())
    for (int i = 0; i < l->Fields().Count(); ++i) {
      TField* f = l->Fields()[i];
      const QString key = f->FieldName.toCaseFolded();
      if (!fieldIndex_.contains(key))
        fieldIndex_.insert(key, f);
    }
  fAcc = boundField("tr_AccCode");
  fDeb = boundField("tr_Deb");
  fCre = boundField("tr_Cre");
  fDesc = boundField("tr_Desc");
  fODesc = boundField("tr_OtherDesc");
  fCurrAmount = boundField("tr_CurrAmount");
  fCurrCode = boundField("tr_CurrCode");
  fUnitAmount = boundField("tr_UnitAmount");
  fUnitCode = boundField("tr_UnitCode");
  fCurr = boundField("tr_Curr");
  fUnit = boundField("tr_Unit");
  fDueNum = boundField("tr_DueNum");
  fDueDate = boundField("tr_DueDate");
  fRefNum = boundField("tr_RefNum");
  fRefDate = boundField("tr_RefDate");
  fOtherNum = boundField("tr_OtherNum");
  fOtherDate = boundField("tr_OtherDate");
  for (int i = 0; i < 5; ++i)
    fDet[i] = boundField(QStringLiteral("tr_Det%1Code").arg(i + 1));
  for (int i = 0; i < 15; ++i) {
    fTag[i] = boundField(QStringLiteral("tr_Tag%1").arg(i + 1));
    fTagPL[i] = boundField(QStringLiteral("tr_TagPL%1").arg(i + 1));
  }
}

void TArtHelper::WriteFileHeader() {
  const TDOMNode root = doc_->documentElement();
  TOrvaCDS* head = frame_->DynCDS.get();
  if (TField* desc = head->FindField(QStringLiteral("art_Desc")))
    root.setAttribute(QStringLiteral("Desc"), EscapeXMLText(desc->AsString()));
  auto intOf = [&](const char* n) {
    TField* f = head->FindField(name(n));
    return f && !f->IsNull() ? f->AsInteger() : 0;
  };
  TField* deptName = head->FindField(QStringLiteral("art_DeptName"));
  TField* date = head->FindField(QStringLiteral("art_Date"));
  const int key = intOf("art_Key");
  const QString note =
      FormatV(u(SEARNote), RequireVoucherApp().GetSWName(frame_->OwnerSW), intOf("art_Num"),
              deptName ? deptName->AsString() : u(SEARDeptWord), intOf("art_NumInDept"),
              date && !date->IsNull() ? SolarDateToStr(DateTimeToSolar(date->AsDateTime())) : QString(), key,
              ArtKeyToBaseNum(key), intOf("art_Version"));
  RequireVoucherApp().WriteXMLFileHeader(root, note);
}

bool SaveEARDocument(const TDOMDocument& doc, TWaitForm* wait, bool warnOnCancel) {
  QString fileName;
  for (;;) {
    if (wait)
      wait->Hide();
    const bool chosen = ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Save);
    if (wait)
      wait->Show();
    if (!chosen) {
      if (ShowMessageDlg(u(SEARCancelSave), warnOnCancel ? mtWarning : mtConfirmation, MsgBtn(mbYes) | MsgBtn(mbNo)) ==
          mrYes)
        return false;
      continue;
    }
    try {
      doc.save(fileName);
      return true;
    } catch (const Exception& e) {
      ShowMessageDlg(FormatV(u(SEARSaveError), e.Message), mtError, MsgBtn(mbOK));
    }
  }
}

bool TArtHelper::SaveWithDialog() {
  setLine2(wait_, u(SEARSavingFile));
  return SaveEARDocument(*doc_, wait_, false);
}

// ---- TArtEARSaver ----

int TArtEARSaver::MarkedCount() {
  TZfdDBGrid* grid = frame_->GetDetGrid();
  return grid ? grid->SelectedRows()->Count() : 0;
}

int TArtEARSaver::CountLines() {
  TOrvaCDS* l = lines();
  return l && l->Active() ? l->RecordCount() : 0;
}

void TArtEARSaver::WriteLine(const TDOMNode& e) {
  PutStrAttr(e, QStringLiteral("Acc"), fAcc);
  for (int i = 0; i < 5; ++i)
    PutStrAttr(e, QStringLiteral("Det%1").arg(i + 1), fDet[i]);
  PutCurrAttr(e, QStringLiteral("Deb"), fDeb);
  PutCurrAttr(e, QStringLiteral("Cre"), fCre);
  PutStrAttr(e, QStringLiteral("Desc"), fDesc);
  PutStrAttr(e, QStringLiteral("ODesc"), fODesc);
  // The code of the line's currency (unit): its lookup field, else the
  // application's table by the line's number.
  auto codeOf = [](TField* code, TField* num, bool currency) {
    if (code && !code->IsNull() && code->AsInteger() != 0)
      return code->AsInteger();
    if (!num || num->IsNull())
      return 0;
    TAccCltApp& a = RequireVoucherApp();
    return currency ? a.GetCurrUnitCode(num->AsInteger()) : a.GetUnitCode(num->AsInteger());
  };
  if (PutCurrAttr(e, QStringLiteral("CurrAmount"), fCurrAmount))
    if (const int code = codeOf(fCurrCode, fCurr, true))
      e.setAttribute(QStringLiteral("Curr"), code);
  if (PutCurrAttr(e, QStringLiteral("UnitAmount"), fUnitAmount))
    if (const int code = codeOf(fUnitCode, fUnit, false))
      e.setAttribute(QStringLiteral("Unit"), code);
  PutIntAttr(e, QStringLiteral("DueN"), fDueNum);
  PutFloatAttr(e, QStringLiteral("DueD"), fDueDate);
  PutIntAttr(e, QStringLiteral("RefN"), fRefNum);
  PutFloatAttr(e, QStringLiteral("RefD"), fRefDate);
  PutIntAttr(e, QStringLiteral("OtherN"), fOtherNum);
  PutFloatAttr(e, QStringLiteral("OtherD"), fOtherDate);
  for (int i = 0; i < 15; ++i)
    PutIntAttr(e, QStringLiteral("Tag%1").arg(i + 1), fTag[i]);
}

void TArtEARSaver::writeOne(int done, int total) {
  const TDOMNode e = doc_->createElement(name(SEARLine));
  WriteLine(e);
  doc_->documentElement().appendChild(e);
  progress(wait_, total, done);
}

void TArtEARSaver::walkLines(const std::function<void(TOrvaCDS*)>& visit) {
  BindLineFields();
  TOrvaCDS* l = lines();
  l->DisableControls();
  const TBookmark here = l->GetBookmark();
  struct Restore {
    TOrvaCDS* l;
    const TBookmark& here;
    ~Restore() {
      l->GotoBookmark(here);
      l->EnableControls();
    }
  } restore{l, here};
  visit(l);
}

void TArtEARSaver::WriteLines() {
  walkLines([this](TOrvaCDS* l) {
    int done = 0;
    for (l->First(); !l->Eof(); l->Next())
      writeOne(++done, lineCount_);
  });
}

void TArtSelectedEARSaver::WriteLines() {
  TBookmarkList* marks = frame_->GetDetGrid()->SelectedRows();
  walkLines([&](TOrvaCDS* l) {
    for (int i = 0; i < marks->Count(); ++i) {
      l->GotoBookmark(marks->Items(i));
      writeOne(i + 1, lineCount_);
    }
  });
}

void TArtEARSaver::SaveToFile() {
  lineCount_ = CountLines();
  if (lineCount_ == 0) {
    ShowMessageDlg(u(SEAREmptyArt), mtError, MsgBtn(mbOK));
    Abort();
  }
  wait_ = ShowStoppableProgressForm(nullptr);
  wait_->lbl_Mes1->SetCaption(FormatV(u(SEARSaving), lineCount_));
  doc_ = std::make_unique<TDOMDocument>();
  doc_->loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<%1/>").arg(name(SEARRoot)));
  WriteLines();
  WriteFileHeader();
  SaveWithDialog();
}

// ---- TArtBaseImporter ----

namespace {

// The attributes the reader asks a line for, each with its slot; the
// readers keep the slots of their names, so that a read is an index.
class TLineNames {
 public:
  static const TLineNames& Get() {
    static const TLineNames names;
    return names;
  }
  static int Slot(const QString& n) { return Get().slots_.value(n, -1); }
  static int Slot(const char* n) { return Slot(name(n)); }
  int Count() const { return int(names_.size()); }
  const char* Name(int slot) const { return names_[size_t(slot)].constData(); }
  int Find(QUtf8StringView n) const {
    const auto it = byUtf8_.find(std::string_view(n.data(), size_t(n.size())));
    return it == byUtf8_.end() ? -1 : it->second;
  }

 private:
  TLineNames() {
    auto add = [this](const QString& n) {
      if (slots_.contains(n))
        return;
      slots_.insert(n, int(names_.size()));
      names_.push_back(n.toUtf8());
    };
    for (const char* n : {"Deb", "Cre", "Desc", "ODesc", "CurrAmount", "Curr", "UnitAmount", "Unit", "DueN", "RefN",
                          "OtherN", "DueD", "RefD", "OtherD", "AccErr", "AccKey", "AccName", "AccCode", "AccOName",
                          "AccHasDue", "AccDefUnit", "AccUnitState", "AccDefCurr", "AccCurrState", "AccTransCtrl",
                          "AccBlocked", "AccGovCode", "AccGovDesc", "AccShaba", "AccGovAccCode", "ParentKey"})
      add(name(n));
    for (const auto& p : kPatternFields)
      add(name(p[0]));
    for (int t = 1; t <= 30; ++t) {
      add(QStringLiteral("AccTag%1").arg(t));
      if (t <= 15)
        add(QStringLiteral("Tag%1").arg(t));
    }
    for (int j = 1; j <= 5; ++j)
      for (const char* stem : {"DetErr", "DetKey", "DetName", "DetCode", "DetOName", "DetHasDue", "DetDefUnit",
                               "DetDefCurr", "DetUnitState", "DetCurrState", "DetTransCtrl", "DetBlocked",
                               "DetGovCode"})
        add(name(stem) + QString::number(j));
    for (size_t i = 0; i < names_.size(); ++i)
      byUtf8_.emplace(std::string_view(names_[i].constData(), size_t(names_[i].size())), int(i));
  }

  QHash<QString, int> slots_;
  std::vector<QByteArray> names_;
  std::unordered_map<std::string_view, int> byUtf8_;
};

// The slots of a list of names.
template <size_t N>
std::array<int, N> slotsOf(const std::array<QString, N>& names) {
  std::array<int, N> slots{};
  for (size_t i = 0; i < N; ++i)
    slots[i] = TLineNames::Slot(names[i]);
  return slots;
}

}  // namespace

// A completed line holds some sixty attributes and the reader asks for
// about as many, most of them missing: each is looked up among the line's
// attributes once, by a walk over them, instead of once per question. The
// values stay views into the document (which does not change while a line
// is read) until one is asked for; a plain decimal integer, as the server
// and the writer put them, is read without a text of its own.
class TArtBaseImporter::TLineAttrs {
 public:
  TLineAttrs() { values_.resize(size_t(TLineNames::Get().Count())); }

  void Read(const TDOMNode& e) {
    if (&e == held_ || (e == node_ && !node_.isNull()))
      return;
    clear(e);
    walk(e, [this](int slot, const char* v) {
      values_[size_t(slot)] = v;
      set_.push_back(slot);
    });
  }

  // Every line's attributes taken in one walk before any line is appended,
  // the server's reasons (EARErrorReason) noted on the way, so that the
  // error dialog needs no walk of its own; Use then reads a line from what
  // was taken.
  void Take(const std::vector<TDOMNode>& lines, std::vector<uint8_t>& reasons) {
    static const std::vector<uint8_t> reasonOf = [] {
      const TLineNames& names = TLineNames::Get();
      std::vector<uint8_t> r(size_t(names.Count()));
      for (int slot = 0; slot < names.Count(); ++slot)
        r[size_t(slot)] = uint8_t(EARErrorReason(names.Name(slot)));
      return r;
    }();
    taken_.clear();
    starts_.assign(1, 0);
    reasons.assign(lines.size(), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
      uint8_t& reason = reasons[i];
      walk(lines[i], [this, &reason](int slot, const char* v) {
        taken_.push_back({slot, v});
        if (*v != 0)
          reason |= reasonOf[size_t(slot)];
      });
      starts_.push_back(taken_.size());
      if (i == 0)
        taken_.reserve(lines.size() * (taken_.size() + 1));
    }
  }
  // Line i of the lines taken, which is e.
  void Use(size_t i, const TDOMNode& e) {
    clear(e);
    for (size_t k = starts_[i]; k < starts_[i + 1]; ++k) {
      values_[size_t(taken_[k].Slot)] = taken_[k].Value;
      set_.push_back(taken_[k].Slot);
    }
  }

  // The readers of a line's parts are handed the node ReadLine was: while
  // it holds the line, that node is known by its address.
  class THold {
   public:
    THold(TLineAttrs& l, const TDOMNode& e) : l_(l) { l_.held_ = &e; }
    ~THold() { l_.held_ = nullptr; }
    THold(const THold&) = delete;
    THold& operator=(const THold&) = delete;

   private:
    TLineAttrs& l_;
  };

  // The attribute of a slot (TLineNames) as GetXMLAttrRawStr, GetXMLAttrStr
  // and their siblings give it: a missing attribute or a text that does not
  // convert gives 0.
  QString Raw(int slot) const { return view(slot).toString(); }
  // The line gives the slot a value that is not empty.
  bool Has(int slot) const {
    const char* v = values_[size_t(slot)];
    return v && *v != 0;
  }
  QString Str(int slot) const {
    const QUtf8StringView v = view(slot);
    if (v.isEmpty())
      return QString();
    // Only a text with an ampersand has anything to un-escape; most have
    // none, and the UTF-8 is quicker to look through than the text.
    const QString s = v.toString();
    return std::memchr(v.data(), '&', size_t(v.size())) ? UnescapeXMLText(s) : s;
  }
  int Int(int slot) const {
    const char* v = values_[size_t(slot)];
    if (!v || *v == 0)
      return 0;
    int plain = 0;
    if (plainInt(v, plain))
      return plain;
    int other = 0;
    return TryStrToInt(QString::fromUtf8(v), other) ? other : 0;
  }
  bool Bool(int slot) const { return Int(slot) != 0; }
  double Float(int slot) const {
    const char* t = values_[size_t(slot)];
    int plain = 0;
    if (t && plainInt(t, plain))
      return plain;
    long double v = 0;
    const QString s = Raw(slot);
    return !s.isEmpty() && TryStrToFloat(s, v) ? double(v) : 0.0;
  }
  Currency Curr(int slot) const {
    const char* t = values_[size_t(slot)];
    Currency v;
    if (t && plainCurr(t, v))
      return v;
    const QString s = Raw(slot);
    return !s.isEmpty() && Currency::tryFromString(s, v) ? v : Currency();
  }

 private:
  // The last two names seen at a place of the lines, with their slots: a
  // file's debit and credit lines take turns, and each names its amount at
  // the same place.
  struct TPlace {
    std::string Name[2];
    int Slot[2] = {-1, -1};
    int Last = 0;
  };
  QUtf8StringView view(int slot) const {
    const char* v = values_[size_t(slot)];
    return v ? QUtf8StringView(v) : QUtf8StringView();
  }

  struct TTaken {
    int Slot;
    const char* Value;
  };
  void clear(const TDOMNode& e) {
    for (int s : set_)
      values_[size_t(s)] = nullptr;
    set_.clear();
    node_ = e;
  }
  // The slot of the name n at place at of a line.
  int slotAt(size_t at, const char* n) {
    if (at == order_.size())
      order_.emplace_back();
    TPlace& p = order_[at];
    if (std::strcmp(p.Name[p.Last].c_str(), n) == 0)
      return p.Slot[p.Last];
    p.Last = 1 - p.Last;
    if (std::strcmp(p.Name[p.Last].c_str(), n) != 0) {
      p.Name[p.Last] = n;
      p.Slot[p.Last] = TLineNames::Get().Find(QUtf8StringView(n));
    }
    return p.Slot[p.Last];
  }
  // Hands put the slot and value of each attribute of e the reader knows.
  // Lines from one writer hold their attributes in one order: the name at
  // each place is compared with the last lines' there before it is looked
  // up. Neither names nor values are measured on the way: most values are
  // never asked for.
  template <typename Put>
  void walk(const TDOMNode& e, Put&& put) {
    size_t at = 0;
    e.forEachAttributeText([this, &at, &put](const char* n, const char* v) {
      const int slot = slotAt(at++, n);
      if (slot >= 0)
        put(slot, v);
    });
  }

  TDOMNode node_;
  const TDOMNode* held_ = nullptr;
  std::vector<TTaken> taken_;
  std::vector<size_t> starts_;
  std::vector<const char*> values_;
  std::vector<int> set_;
  std::vector<TPlace> order_;
};

TArtBaseImporter::TArtBaseImporter(TUpdateArtFrame* frame, const QString& caption)
    : TArtHelper(frame), caption_(caption) {}

TArtBaseImporter::~TArtBaseImporter() = default;

const TArtBaseImporter::TLineAttrs& TArtBaseImporter::lineOf(const TDOMNode& e) {
  if (!line_)
    line_ = std::make_unique<TLineAttrs>();
  line_->Read(e);
  return *line_;
}

void TArtBaseImporter::BindLineFields() {
  TArtHelper::BindLineFields();
  fOrder = boundField("tr_Order");
  fAccKey = boundField("tr_AccKey");
  TAccFields& a = accFields_;
  a.Name = boundField("tr_AccName");
  a.OName = boundField("tr_AccOtherName");
  a.HasDue = boundField("tr_AccHasDueDate");
  a.DefUnit = boundField("tr_AccDefaultUnit");
  a.UnitState = boundField("tr_AccUnitState");
  a.DefCurr = boundField("tr_AccDefaultCurr");
  a.CurrState = boundField("tr_AccCurrState");
  a.TransCtrl = boundField("tr_AccTransCtrl");
  a.Blocked = boundField("tr_AccIsBlocked");
  a.GovCode = boundField("tr_AccGovCode");
  a.GovDesc = boundField("tr_AccGovDesc");
  a.Shaba = boundField("tr_AccShaba");
  a.GovAccCode = boundField("tr_AccGovAccCode");
  a.ParentKey = boundField("tr_AccParentKey");
  for (int i = 0; i < 6; ++i)
    a.Pattern[i] = boundField(kPatternFields[i][1]);
  a.BoundTags.clear();
  for (int t = 0; t < 30; ++t) {
    a.Tag[t] = boundField(QStringLiteral("tr_AccTag%1").arg(t + 1));
    a.TagPL[t] = boundField(QStringLiteral("tr_AccTagPL%1").arg(t + 1));
    if (a.Tag[t] || a.TagPL[t])
      a.BoundTags.push_back(t);
  }
  boundLineTags_.clear();
  for (int t = 0; t < 15; ++t)
    if (fTag[t] || fTagPL[t])
      boundLineTags_.push_back(t);
  for (int j = 0; j < 5; ++j) {
    auto f = [&](const char* stem) {
      return boundField(QStringLiteral("tr_Det%1%2").arg(j + 1).arg(name(stem)));
    };
    TDetFields& d = detFields_[j];
    d.Key = f("Key");
    d.Name = f("Name");
    d.Code = f("Code");
    d.OName = f("OtherName");
    d.HasDue = f("HasDueDate");
    d.DefUnit = f("DefaultUnit");
    d.DefCurr = f("DefaultCurr");
    d.UnitState = f("UnitState");
    d.CurrState = f("CurrState");
    d.TransCtrl = f("TransCtrl");
    d.Blocked = f("IsBlocked");
    d.GovCode = f("GovCode");
  }
}

void TArtBaseImporter::showWait() {
  if (!wait_)
    wait_ = ShowStoppableProgressForm(nullptr);
  wait_->lbl_Mes1->SetCaption(caption_);
  ProcessMessages();
}

void TArtBaseImporter::freeWait() {
  if (wait_)
    wait_->Free();
  wait_ = nullptr;
}

void TArtBaseImporter::selectLines() {
  nodes_ = doc_->documentElement().childElements(SEARLine);
  lineCount_ = int(nodes_.size());
}

void TArtBaseImporter::CheckValues() {
  selectLines();
  // One walk over each line's attributes (a completed line holds many).
  for (size_t i = 0; i < nodes_.size(); ++i) {
    TLineValueCheck check;
    nodes_[i].forEachAttributeText([&check](const char* n, const char* v) { check.Attribute(n, v); });
    if (check.Bad())
      throw check.Refusal(i + 1);
  }
}

namespace {

// The lines of a file counted, and their values checked, from the walk
// that checks the tree as it is loaded: the first bad line is kept, to be
// refused once the load is known to have succeeded (a file that does not
// load is refused as such, whatever its values).
class TLoadedLines : public TDOMLoadVisitor {
 public:
  bool element(const char* n, int depth) override {
    if (depth != 2 || std::strcmp(n, SEARLine) != 0)
      return false;
    finishLine();
    ++count_;
    // Once a line is bad, the others are only counted.
    return !refused_;
  }
  void attribute(const char* n, const char* v) override { check_.Attribute(n, v); }
  int Count() {
    finishLine();
    return count_;
  }
  // Raises for the first bad line.
  void Refuse() {
    finishLine();
    if (refused_)
      throw refused_->Refusal(refusedLine_);
  }

 private:
  void finishLine() {
    if (!refused_ && check_.Bad()) {
      refused_ = check_;
      refusedLine_ = size_t(count_);
    }
    check_ = TLineValueCheck();
  }
  TLineValueCheck check_;
  std::optional<TLineValueCheck> refused_;
  size_t refusedLine_ = 0;
  int count_ = 0;
};

}  // namespace

void TArtBaseImporter::ImportFromFile() {
  Reverse = false;
  bool copyDesc = false;
  QString fileName;
  if (!ExecuteXMLFileDlg(fileName, TXMLFileDlgKind::Open))
    return;
  const QString desc = LoadFile(fileName);
  if (!ConfirmImportVQEArt(fileName, Reverse, copyDesc, desc, lineCount_))
    return;
  if (copyDesc)
    CopyArtDesc(desc);
  showWait();
  try {
    AddLinesFromXML();
  } catch (...) {
    freeWait();
    throw;
  }
  freeWait();
}

QString TArtBaseImporter::LoadFile(const QString& fileName) {
  valuesChecked_ = false;
  doc_ = std::make_unique<TDOMDocument>();
  nodes_.clear();
  // The lines are counted and their values checked as the load walks them.
  TLoadedLines lines;
  Screen::SetCursor(crHourGlass);
  try {
    doc_->load(fileName, lines);
  } catch (...) {
    Screen::SetCursor(crDefault);
    throw;
  }
  Screen::SetCursor(crDefault);
  const TDOMNode root = doc_->documentElement();
  if (root.isNull())
    throw Exception(u(SEARBadFile));
  // A value that does not read refuses the file before anything is asked.
  lines.Refuse();
  lineCount_ = lines.Count();
  if (lineCount_ == 0)
    throw Exception(u(SEARNoLines));
  valuesChecked_ = true;
  return GetXMLAttrStr(root, QStringLiteral("Desc"));
}

void TArtBaseImporter::CopyArtDesc(const QString& desc) {
  TOrvaCDS* head = frame_->DynCDS.get();
  TField* f = head->FindField(QStringLiteral("art_Desc"));
  if (!f) {
    ShowMessageDlg(u(SEARNoArtDesc), mtError, MsgBtn(mbOK));
    return;
  }
  if (head->State() == TDataSetState::dsBrowse)
    head->Edit();
  f->SetAsString(desc);
  head->Post();
}

void TArtBaseImporter::AddLinesFromXML() {
  // A file LoadFile read was checked there; a document built otherwise is
  // checked here.
  if (!valuesChecked_)
    CheckValues();
  valuesChecked_ = false;
  setLine2(wait_, u(SEARCompleting));
  {
    // The server resolves the codes for the voucher's department.
    doc_->documentElement().setAttribute(QStringLiteral("Dept"), frame_->Dept);
    const bool stopEnabled = wait_ && wait_->btn_Stop->Enabled();
    if (wait_)
      wait_->btn_Stop->SetEnabled(false);
    Screen::SetCursor(crHourGlass);
    struct Restore {
      TWaitForm* w;
      bool enabled;
      ~Restore() {
        Screen::SetCursor(crDefault);
        if (w)
          w->btn_Stop->SetEnabled(enabled);
      }
    } restore{wait_, stopEnabled};
    RequireVoucherApp().CompleteEARXML(*doc_);
  }
  BindLineFields();
  selectLines();
  // The reader's views belong to the document as it was read last.
  line_ = std::make_unique<TLineAttrs>();
  std::vector<uint8_t> reasons;
  line_->Take(nodes_, reasons);
  ShowEARErrors(wait_, nodes_, reasons, ReShowErrors);

  setLine2(wait_, FormatV(u(SEARAdding), lineCount_));
  TOrvaCDS* l = lines();
  l->DisableControls();
  frame_->BeginLineFill();
  // The server gave every property the lookups of a key would read.
  TArtMD_DD_DM::SuspendEvents();
  try {
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    l->Last();
    NextOrder = (l->IsEmpty() || !fOrder ? 0 : fOrder->AsInteger()) + ArtOrderStep;
    for (int i = 0; i < lineCount_; ++i) {
      l->Append();
      try {
        line_->Use(size_t(i), nodes_[size_t(i)]);
        ReadLine(nodes_[size_t(i)]);
        l->Post();
      } catch (const EAbort&) {
        // ReadLine took the line's order first: a skipped line keeps its
        // place in the numbering.
        l->Cancel();
      } catch (const Exception& e) {
        l->Cancel();
        if (wait_)
          wait_->Hide();
        const int answer = ShowMessageDlg(FormatV(u(SEARLineError), e.Message), mtError, MsgBtn(mbYes) | MsgBtn(mbNo));
        if (wait_)
          wait_->Show();
        if (answer != mrYes)
          Abort();
      }
      if (wait_ && (i + 1) % 5 == 1)
        wait_->SetProgress(lineCount_, i + 1);
      // The stop button is read a few times a second, not on every line;
      // the clock itself only every few lines (a line takes microseconds).
      if ((i & 15) == 15 && sinceEvents.hasExpired(kLineLoopEventsEveryMs)) {
        ProcessMessages();
        sinceEvents.restart();
      }
      if (wait_ && wait_->Cancelled())
        Abort();
    }
  } catch (...) {
    TArtMD_DD_DM::ResumeEvents();
    frame_->EndLineFill();
    l->EnableControls();
    throw;
  }
  TArtMD_DD_DM::ResumeEvents();
  frame_->EndLineFill();
  l->EnableControls();
}

void TArtBaseImporter::ReadLine(const TDOMNode& e) {
  enum { Deb, Cre, Desc, ODesc, CurrAmount, Curr, UnitAmount, Unit, DueN, RefN, OtherN, DueD, RefD, OtherD };
  static const auto n =
      slotsOf<14>({QStringLiteral("Deb"), QStringLiteral("Cre"), QStringLiteral("Desc"), QStringLiteral("ODesc"),
                   QStringLiteral("CurrAmount"), QStringLiteral("Curr"), QStringLiteral("UnitAmount"),
                   QStringLiteral("Unit"), QStringLiteral("DueN"), QStringLiteral("RefN"), QStringLiteral("OtherN"),
                   QStringLiteral("DueD"), QStringLiteral("RefD"), QStringLiteral("OtherD")});
  static const std::array<int, 15> tags = [] {
    std::array<int, 15> v{};
    for (int t = 1; t <= 15; ++t)
      v[size_t(t - 1)] = TLineNames::Slot(QStringLiteral("Tag%1").arg(t));
    return v;
  }();
  const TLineAttrs& l = lineOf(e);
  const TLineAttrs::THold held(*line_, e);
  // A line is filled by a write per field: its calculated fields are worked
  // out when read, not after each write.
  const TDataSet::TCalcDeferral calc(lines());
  writeField(fOrder, NextOrder);
  NextOrder += ArtOrderStep;
  readAccount(l);
  for (int j = 1; j <= 5; ++j)
    readDetail(l, j);
  const Currency deb = l.Curr(n[Deb]), cre = l.Curr(n[Cre]);
  writeField(fDeb, QVariant::fromValue(Reverse ? cre : deb));
  writeField(fCre, QVariant::fromValue(Reverse ? deb : cre));
  // The file's own texts are read as written.
  putText(fDesc, l.Raw(n[Desc]));
  putText(fODesc, l.Raw(n[ODesc]));
  if (putCurr(fCurrAmount, l.Curr(n[CurrAmount])) && fCurr)
    writeField(fCurr, GetCurrNum(l.Int(n[Curr])));
  if (putCurr(fUnitAmount, l.Curr(n[UnitAmount])) && fUnit)
    writeField(fUnit, GetUnitNum(l.Int(n[Unit])));
  SetIntField(fDueNum, l.Int(n[DueN]));
  SetIntField(fRefNum, l.Int(n[RefN]));
  SetIntField(fOtherNum, l.Int(n[OtherN]));
  putDate(fDueDate, l.Float(n[DueD]));
  putDate(fRefDate, l.Float(n[RefD]));
  putDate(fOtherDate, l.Float(n[OtherD]));
  for (int i : boundLineTags_) {
    // Most lines carry no tags: a zero sets nothing.
    const int tag = l.Int(tags[size_t(i)]);
    if (tag == 0)
      continue;
    SetIntField(fTag[i], tag);
    SetIntField(fTagPL[i], tag);
  }
}

void TArtBaseImporter::ReadAccount(const TDOMNode& e) { readAccount(lineOf(e)); }

void TArtBaseImporter::readAccount(const TLineAttrs& l) {
  enum {
    Err,
    Key,
    Name,
    Code,
    OName,
    HasDue,
    DefUnit,
    UnitState,
    DefCurr,
    CurrState,
    TransCtrl,
    Blocked,
    GovCode,
    GovDesc,
    Shaba,
    GovAccCode,
    ParentKey
  };
  static const auto n =
      slotsOf<17>({QStringLiteral("AccErr"), QStringLiteral("AccKey"), QStringLiteral("AccName"),
                   QStringLiteral("AccCode"), QStringLiteral("AccOName"), QStringLiteral("AccHasDue"),
                   QStringLiteral("AccDefUnit"), QStringLiteral("AccUnitState"), QStringLiteral("AccDefCurr"),
                   QStringLiteral("AccCurrState"), QStringLiteral("AccTransCtrl"), QStringLiteral("AccBlocked"),
                   QStringLiteral("AccGovCode"), QStringLiteral("AccGovDesc"), QStringLiteral("AccShaba"),
                   QStringLiteral("AccGovAccCode"), QStringLiteral("ParentKey")});
  static const std::array<int, 30> tags = [] {
    std::array<int, 30> v{};
    for (int t = 1; t <= 30; ++t)
      v[size_t(t - 1)] = TLineNames::Slot(QStringLiteral("AccTag%1").arg(t));
    return v;
  }();
  static const std::array<int, 6> patterns = [] {
    std::array<int, 6> v{};
    for (size_t i = 0; i < 6; ++i)
      v[i] = TLineNames::Slot(kPatternFields[i][0]);
    return v;
  }();
  const QString error = l.Str(n[Err]);
  if (!error.isEmpty()) {
    if (ReShowErrors)
      throw Exception(error);
    Abort();
  }
  if (!fAccKey)
    throw Exception(QStringLiteral("tr_AccKey"));
  const TAccFields& a = accFields_;
  // Most of an account's texts are missing from a line: those make no text.
  auto text = [&l](TField* f, int slot) {
    if (f && l.Has(slot))
      putText(f, l.Str(slot));
  };
  writeField(fAccKey, l.Int(n[Key]));
  text(a.Name, n[Name]);
  text(fAcc, n[Code]);
  text(a.OName, n[OName]);
  if (a.HasDue)
    writeField(a.HasDue, l.Bool(n[HasDue]));
  SetIntField(a.DefUnit, l.Int(n[DefUnit]));
  if (a.UnitState)
    writeField(a.UnitState, l.Int(n[UnitState]));
  SetIntField(a.DefCurr, l.Int(n[DefCurr]));
  if (a.CurrState)
    writeField(a.CurrState, l.Int(n[CurrState]));
  if (a.TransCtrl)
    writeField(a.TransCtrl, l.Int(n[TransCtrl]));
  if (a.Blocked)
    writeField(a.Blocked, l.Bool(n[Blocked]));
  text(a.GovCode, n[GovCode]);
  text(a.GovDesc, n[GovDesc]);
  text(a.Shaba, n[Shaba]);
  text(a.GovAccCode, n[GovAccCode]);
  for (int i = 0; i < 6; ++i)
    if (a.Pattern[i])
      SetIntField(a.Pattern[i], l.Int(patterns[size_t(i)]));
  if (a.ParentKey)
    writeField(a.ParentKey, l.Int(n[ParentKey]));
  for (int t : a.BoundTags) {
    const int tag = l.Int(tags[size_t(t)]);
    SetIntField(a.Tag[t], tag);
    SetIntField(a.TagPL[t], tag);
  }
}

void TArtBaseImporter::ReadDetail(int level, const TDOMNode& e) { readDetail(lineOf(e), level); }

void TArtBaseImporter::readDetail(const TLineAttrs& l, int level) {
  enum { Err, Key, Name, Code, OName, HasDue, DefUnit, DefCurr, UnitState, CurrState, TransCtrl, Blocked, GovCode };
  static const std::vector<std::array<int, 13>> names = [] {
    std::vector<std::array<int, 13>> v;
    for (int j = 1; j <= 5; ++j) {
      const QString d = QString::number(j);
      v.push_back(slotsOf<13>(
          {QStringLiteral("DetErr") + d, QStringLiteral("DetKey") + d, QStringLiteral("DetName") + d,
           QStringLiteral("DetCode") + d, QStringLiteral("DetOName") + d, QStringLiteral("DetHasDue") + d,
           QStringLiteral("DetDefUnit") + d, QStringLiteral("DetDefCurr") + d, QStringLiteral("DetUnitState") + d,
           QStringLiteral("DetCurrState") + d, QStringLiteral("DetTransCtrl") + d, QStringLiteral("DetBlocked") + d,
           QStringLiteral("DetGovCode") + d}));
    }
    return v;
  }();
  const std::array<int, 13>& n = names[size_t(level - 1)];
  // Most lines name no detail at most levels: neither an error nor a key.
  if (!l.Has(n[Err]) && !l.Has(n[Key]))
    return;
  const QString error = l.Str(n[Err]);
  if (!error.isEmpty()) {
    if (ReShowErrors)
      throw Exception(error);
    Abort();
  }
  const int key = l.Int(n[Key]);
  if (key == 0)
    return;
  const TDetFields& d = detFields_[level - 1];
  writeField(d.Key, key);
  putText(d.Name, l.Str(n[Name]));
  putText(d.Code, l.Str(n[Code]));
  putText(d.OName, l.Str(n[OName]));
  if (d.HasDue)
    writeField(d.HasDue, l.Bool(n[HasDue]));
  SetIntField(d.DefUnit, l.Int(n[DefUnit]));
  SetIntField(d.DefCurr, l.Int(n[DefCurr]));
  if (d.UnitState)
    writeField(d.UnitState, l.Int(n[UnitState]));
  if (d.CurrState)
    writeField(d.CurrState, l.Int(n[CurrState]));
  if (d.TransCtrl)
    writeField(d.TransCtrl, l.Int(n[TransCtrl]));
  if (d.Blocked)
    writeField(d.Blocked, l.Bool(n[Blocked]));
  putText(d.GovCode, l.Str(n[GovCode]));
}

int TArtBaseImporter::GetCurrNum(int code) {
  const int n = RequireVoucherApp().GetCurrUnitNumByCode(code);
  if (n < 0)
    throw Exception(FormatV(u(SEARNoCurr), code));
  return n;
}

int TArtBaseImporter::GetUnitNum(int code) {
  const int n = RequireVoucherApp().GetUnitNumByCode(code);
  if (n < 0)
    throw Exception(FormatV(u(SEARNoUnit), code));
  return n;
}
