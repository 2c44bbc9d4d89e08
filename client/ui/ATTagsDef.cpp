/*
 * Keeps the tag definitions of voucher lines and accounts and carries them between memory, the
 * database and exchange files as DFM text. A text is first read into a fresh definition and then
 * assigned, so one that cannot be read leaves the caller's tags as they were. Both lists are held
 * at fixed lengths, because tags are addressed by number. Reload and Save share unreadReason_: an
 * unreadable stored text sets it, and Save then refuses until the caller confirms. Line tags that
 * name an account tag are copied over it after a load and before a save.
 */
#include "client/ui/ATTagsDef.h"

#include "client/ui/OrvaCltApp.h"
#include "client/ui/OrvaInstance.h"
#include "core/DataSetDef.h"
#include "core/XMLUtils.h"
#include "core/ui/OrvaCDS.h"
#include "platform/data/Field.h"
#include "platform/rtl/Literal.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"
#include "platform/ui/Registry.h"
#include "platform/ui/Strings.h"
#include "platform/xml/DOMDocument.h"

// The Def values repeat the member initialisers in the header: IncludePickList starts at 1, the
// other flags and ParallelTagNum at 0. Change both places together.
VIVUR_DEFINE_CLASS(TATTag, TCollectionItem, nullptr, [](TClassBuilder<TATTag>& b) {
  b.Field("Enabled", TPropKind::Boolean, &TATTag::Enabled).Def(0);
  b.Field("Desc", TPropKind::WideString, &TATTag::Desc);
  b.Object("PickList", &TATTag::PickList);
  b.Object("ValueList", &TATTag::ValueList);
  b.Field("IncludeNum", TPropKind::Boolean, &TATTag::IncludeNum).Def(0);
  b.Field("IncludePickList", TPropKind::Boolean, &TATTag::IncludePickList).Def(1);
  b.Field("PickListHasNumName", TPropKind::Boolean, &TATTag::PickListHasNumName).Def(0);
  b.Field("ParallelTagNum", TPropKind::Integer, &TATTag::ParallelTagNum).Def(0);
})

VIVUR_DEFINE_CLASS(TATTagsDef, TComponent, CreatableFactory<TATTagsDef>(), [](TClassBuilder<TATTagsDef>& b) {
  b.Object("TransTags", &TATTagsDef::TransTags, TPropKind::Collection);
  b.Object("AccTags", &TATTagsDef::AccTags, TPropKind::Collection);
})

TATTag::TATTag(TCollection* collection)
    : TCollectionItem(collection), pickList_(std::make_unique<TStrings>()), valueList_(std::make_unique<TStrings>()) {}

TATTag::~TATTag() = default;

// A property added to the class must be copied here too, or CopyParallelTags would lose it on the
// way from a line tag to its account tag.
void TATTag::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TATTag*>(source)) {
    Enabled = s->Enabled;
    Desc = s->Desc;
    pickList_->Assign(s->PickList());
    valueList_->Assign(s->ValueList());
    IncludeNum = s->IncludeNum;
    IncludePickList = s->IncludePickList;
    PickListHasNumName = s->PickListHasNumName;
    ParallelTagNum = s->ParallelTagNum;
    return;
  }
  TCollectionItem::Assign(source);
}

// The two lists are paired by position: the number is looked up in ValueList and the text taken
// from PickList at the same index. With "5" at index 2 and "Rent" at index 2, value 5 reads
// "Rent", or "5 - Rent" with PickListHasNumName. A value entry with no pick-list partner falls
// back to the number.
QString TATTag::ValueToText(int value) const {
  const QString number = QString::number(value);
  if (Enabled && IncludePickList) {
    const int i = valueList_->IndexOf(number);
    if (i >= 0 && i < pickList_->Count())
      return PickListHasNumName ? number + QStringLiteral(" - ") + pickList_->Strings(i) : pickList_->Strings(i);
  }
  return number;
}

int TATTags::FillEnabledList(TStrings* list, int n) const {
  list->Clear();
  int position = -1;
  for (int i = 0; i < Count(); ++i) {
    if (!Items(i)->Enabled)
      continue;
    // The object is the tag number cast to a pointer, not a real object, so it must not be
    // dereferenced or freed. With tags 1 and 3 enabled in an unsorted list, n = 3 gives position
    // 1.
    const int at = list->AddObject(Items(i)->Desc, reinterpret_cast<TObject*>(intptr_t(i + 1)));
    if (i + 1 == n)
      position = at;
  }
  return position;
}

// Tags are dropped and added at the end, so the ones that remain keep their numbers.
void TATTags::SetFixedCount(int count) {
  while (Count() > count)
    Delete(Count() - 1);
  while (Count() < count)
    Add();
}

namespace {

const QString& className() {
  static const QString name = QString::fromLatin1(STagsDefClassName);
  return name;
}

// The stored texts of earlier builds may hold fewer or more tags than the
// fixed lists; a text read is made to fit them.
void fitCounts(TATTagsDef* def) {
  def->TransTags()->SetFixedCount(TransTagCount);
  def->AccTags()->SetFixedCount(AccTagCount);
}

// The text read into a fresh definition, so that a text that fails half-way
// changes nothing the caller holds.
std::unique_ptr<TATTagsDef, void (*)(TATTagsDef*)> readFresh(const QString& dfm, const QString& refusal) {
  std::unique_ptr<TATTagsDef, void (*)(TATTagsDef*)> fresh(Create<TATTagsDef>(nullptr),
                                                           [](TATTagsDef* d) { d->Free(); });
  // An empty text skips the read: the constructor has already made both lists at full length with
  // default tags.
  if (!dfm.isEmpty()) {
    ReadInstanceText(dfm, fresh.get(), refusal);
    fitCounts(fresh.get());
  }
  return fresh;
}

// A definitions file holds one DFM text of at most 60000 characters.
constexpr int64_t MaxTagsFileSize = 1024 * 1024;
constexpr int MaxTagsFileDepth = 8;

// Indexed by kind, 0 for accounts and 1 for voucher lines. The TagClass attribute numbers them
// differently: 2 and 1.
const char* const KindDesc[2] = {"تعريف برچسبهاي حساب", "تعريف برچسبهاي رخداد"};

}  // namespace

TATTagsDef::TATTagsDef(TComponent* owner)
    : TComponent(owner), transTags_(std::make_unique<TATTags>(this)), accTags_(std::make_unique<TATTags>(this)) {
  fitCounts(this);
}

TATTagsDef::~TATTagsDef() = default;

// unreadReason_ is not copied, as it belongs to this object's own last load; AcceptSaved clears it
// separately.
void TATTagsDef::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TATTagsDef*>(source)) {
    accTags_->Assign(s->AccTags());
    transTags_->Assign(s->TransTags());
    return;
  }
  TComponent::Assign(source);
}

bool TATTagsDef::HasTransTags() const {
  for (int i = 0; i < transTags_->Count(); ++i)
    if (transTags_->Items(i)->Enabled)
      return true;
  return false;
}

bool TATTagsDef::HasAccTags() const {
  for (int i = 0; i < accTags_->Count(); ++i)
    if (accTags_->Items(i)->Enabled)
      return true;
  return false;
}

// Line tag 3 with ParallelTagNum 7 overwrites account tag 7. GetTag gives null for a number above
// the list, so such a tag copies nothing. The line tags themselves stay unchanged, so running this
// twice gives the same result.
void TATTagsDef::CopyParallelTags() {
  for (int n = 1; n <= transTags_->Count(); ++n) {
    const TATTag* line = transTags_->GetTag(n);
    if (TATTag* acc = line->ParallelTagNum >= 1 ? accTags_->GetTag(line->ParallelTagNum) : nullptr) {
      acc->Assign(line);
      // Assign has just copied the line tag's number, which has no meaning on an account tag.
      acc->ParallelTagNum = 0;
    }
  }
}

// accTagNum must be at least 1, since 0 would match a line tag that defines none.
const TATTag* TATTagsDef::ParallelTransTagOf(int accTagNum, int* transTagNum) const {
  // The last one names it: the copy of the highest line tag stands.
  for (int n = transTags_->Count(); n >= 1; --n)
    if (transTags_->GetTag(n)->ParallelTagNum == accTagNum) {
      // Written on a match alone; without one the caller's variable keeps its value.
      if (transTagNum)
        *transTagNum = n;
      return transTags_->GetTag(n);
    }
  return nullptr;
}

void TATTagsDef::SetTagFieldsUsed(TDataSetDef* def, int transMask, int accMask) const {
  auto mark = [def](const TATTags* tags, const char* prefix, int mask) {
    for (int n = 1; n <= tags->Count(); ++n) {
      const TATTag* tag = tags->GetTag(n);
      // Account tag 7 gives "acc_TagPL7" with IncludePickList, else "acc_Tag7". The field of the
      // other form is not touched.
      const QString name = QStringLiteral("%1%2%3")
                               .arg(QLatin1String(prefix), tag->IncludePickList ? QStringLiteral("PL") : QString())
                               .arg(n);
      // The field must exist even for a disabled tag. When one is missing, the fields marked
      // before it keep their new state.
      TDDField* field = def->FindField(name);
      if (!field)
        throw Exception(QStringLiteral("Field \"%1\" not found in DSD \"%2\".").arg(name, def->Name()));
      // Bit n stands for tag n, so bit 0 is unused and a mask of 8 selects tag 3. The n < 31 test
      // keeps the shift clear of the sign bit.
      field->AlwaysUsed = tag->Enabled && n < 31 && (mask & (1 << n)) != 0;
    }
  };
  mark(transTags_.get(), "tr_Tag", transMask);
  mark(accTags_.get(), "acc_Tag", accMask);
}

// Attributes count from 1 and the arrays from 0, so "TRTag1" lands in transValues[0].
void TATTagsDef::ReadTagConds(const TDOMNode& element, int transValues[TransTagCount], int accValues[AccTagCount]) {
  for (int n = 1; n <= TransTagCount; ++n)
    transValues[n - 1] = GetXMLAttrInt(element, QStringLiteral("TRTag%1").arg(n));
  for (int n = 1; n <= AccTagCount; ++n)
    accValues[n - 1] = GetXMLAttrInt(element, QStringLiteral("AccTag%1").arg(n));
}

// Zeros are skipped, not removed: an attribute already on the element would survive, so pass an
// element without old tag values.
void TATTagsDef::WriteTagConds(const TDOMNode& element, const int transValues[TransTagCount],
                               const int accValues[AccTagCount]) {
  for (int n = 1; n <= TransTagCount; ++n)
    if (transValues[n - 1] != 0)
      element.setAttribute(QStringLiteral("TRTag%1").arg(n), transValues[n - 1]);
  for (int n = 1; n <= AccTagCount; ++n)
    if (accValues[n - 1] != 0)
      element.setAttribute(QStringLiteral("AccTag%1").arg(n), accValues[n - 1]);
}

void TATTagsDef::ReadText(const QString& dfm) {
  const QString refusal = Format(QString::fromUtf8(SInstanceTextRefused), {QString::fromLatin1(STagsDefInstanceName)});
  Assign(readFresh(dfm, refusal).get());
}

QString TATTagsDef::WriteText() const {
  TDfmWriter writer;
  return writer.WriteRoot(const_cast<TATTagsDef*>(this), nullptr);
}

void TATTagsDef::Reload(TOrvaCltApp& app) {
  // The class name goes as a parameter.
  app.OpenReqSQL(QStringLiteral("ins_Dfm from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                "where cls_Name = ? order by ins_Key"),
                 {className()});
  TOrvaCDS* ds = app.ReqCDS();
  ds->First();
  const QString dfm = ds->Eof() ? QString() : ds->Fields()[0]->AsString();
  // An unreadable text alone marks the stored definition as unread; a failure of the query passes
  // by without touching unreadReason_.
  try {
    ReadText(dfm);
  } catch (const EInstanceText& e) {
    // The previous definitions stand; a save may not overwrite the stored
    // text unless the user confirms it.
    unreadReason_ = e.Message;
    throw;
  }
  unreadReason_.clear();
  CopyParallelTags();
}

void TATTagsDef::Save(TOrvaCltApp& app, bool replaceUnread) {
  if (UnreadStoredText() && !replaceUnread)
    throw Exception(Format(QString::fromUtf8(STagsDefReplaceUnread), {QString::fromLatin1(STagsDefInstanceName)}));
  // The account copies are refreshed first so that the stored text agrees with the line tags.
  CopyParallelTags();
  const QString dfm = WriteText();
  // The same query and order as in Reload, so the row updated is the one that was read.
  app.OpenReqSQL(QStringLiteral("ins_Key from _orva_Instances inner join _orva_Classes on ins_ClassKey = cls_Key "
                                "where cls_Name = ? order by ins_Key"),
                 {className()});
  TOrvaCDS* ds = app.ReqCDS();
  ds->First();
  const int key = ds->Eof() ? -1 : ds->Fields()[0]->AsInteger();
  const QString name = QString::fromLatin1(STagsDefInstanceName);
  if (key <= 0)
    app.InsertInstance(0, name, className(), dfm, 0, 0);
  else
    app.UpdateInstance(key, 0, dfm, 0, name);
  // Reached once the insert or update has returned, so a failed save keeps the stored text marked
  // as unread.
  unreadReason_.clear();
}

void SaveTagsExchangeFile(TOrvaCltApp& app, int kind, const TATTags* tags, const QString& fileName) {
  TDOMDocument doc;
  doc.loadXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<_VQXML/>"));
  const TDOMNode root = doc.documentElement();
  app.WriteXMLFileHeader(root, QString());
  root.setAttribute(l1("Desc"), EscapeXMLText(QString::fromUtf8(KindDesc[kind == 1 ? 1 : 0])));
  root.setAttribute(l1("TagClass"), kind == 1 ? 1 : 2);
  // The tags go into a temporary definition whose other list stays at its defaults, so the text
  // has the same form as the stored one.
  std::unique_ptr<TATTagsDef, void (*)(TATTagsDef*)> def(Create<TATTagsDef>(nullptr), [](TATTagsDef* d) { d->Free(); });
  def->TagsOfKind(kind)->Assign(tags);
  const QString text = def->WriteText();
  if (!text.isEmpty()) {
    const TDOMNode dfm = doc.createElement(l1("_Dfm"));
    dfm.setText(text);
    root.appendChild(dfm);
  }
  doc.save(fileName);
}

QString LoadTagsExchangeFile(const QString& fileName, int appId, int kind, const QString& frameCaption) {
  TDOMDocument doc;
  // The limits have to be set before load, which does the parsing.
  doc.setLimits(TDOMLimits{MaxTagsFileSize, MaxTagsFileDepth});
  const TDOMNode root = doc.load(fileName) ? doc.documentElement() : TDOMNode();
  // A file that does not load gives a null root and so the same refusal as a foreign root element.
  // The application is checked next and the kind of tags last.
  if (!root || root.nodeName() != QLatin1String("_VQXML"))
    throw Exception(QString::fromUtf8("فايل xml نادرست است يا مربوط به اين نرمافزار نيست."));
  if (GetXMLAttrInt(root, l1("AppId")) != appId)
    throw Exception(QString::fromUtf8("فايل xml مربوط به اين نرمافزار نيست."));
  if (GetXMLAttrInt(root, l1("TagClass")) != (kind == 1 ? 1 : 2))
    throw Exception(Format(QString::fromUtf8("فايل XML حاوي تعريف %s نيست."), {frameCaption}));
  return GetXMLNodeText(root, l1("_Dfm"));
}

// The text is read as a whole definition, but the list of the asked kind is the one taken.
void ReadTagsExchangeText(const QString& dfm, int kind, TATTags* tags) {
  auto fresh = readFresh(dfm, QString::fromUtf8("فايل xml نادرست است يا مربوط به اين نرمافزار نيست."));
  tags->Assign(fresh->TagsOfKind(kind));
}

// Unlike ReadText, this reads straight into the given root, with no fresh copy in between.
void ReadStoredDefinition(const QString& dfm, TComponent* root) {
  TDfmReader reader;
  // A stored text makes no component: the definition is the root alone.
  reader.AllowClass = [](const TClassInfo&) { return false; };
  reader.ReadRoot(dfm, root);
}
