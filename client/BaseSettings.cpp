/*
 * Resolves the form definition and column set of a kind from three pairs of tables, and turns the
 * system's and the user's pairs into settings texts and back. In all tables 0 means that nothing
 * is chosen, so a lookup falls from the user's number to the system's and then to the built-in
 * one. A settings text joins the choice lines with the description of a component: the owned
 * system settings object for the system, this object itself for the user.
 */
#include "client/BaseSettings.h"

#include "platform/rtl/SysUtils.h"
#include "platform/ui/DfmStream.h"

#include <QRegularExpression>

namespace {

const QString kMarker = QString::fromLatin1(SettingsDfmMarker);

// Reading settings texts is tolerant: a property the program no longer has,
// or a value it cannot take, is skipped.
class TSettingsReader : public TDfmReader {
 public:
  bool Error(const QString&) override { return true; }
};

}  // namespace

VIVUR_DEFINE_CLASS(TBaseSysSettings, TComponent, nullptr, [](auto&) {})
VIVUR_DEFINE_CLASS(TBaseSettings, TComponent, nullptr, [](auto&) {})

TBaseSettings::TBaseSettings(int maxKind) : TComponent(nullptr), maxKind_(std::clamp(maxKind, 0, MaxSettingsKind)) {
  // These writes need no range check, since the tables have a fixed size whatever maxKind_ is.
  // With a maxKind_ of 3, the entry for kind 4 is stored but the getters return 0 for it.
  defForms_[2] = -62;
  defForms_[3] = -91;
  defForms_[4] = -93;
  defForms_[5] = -105;
  defForms_[6] = -109;
  defForms_[7] = -120;
  defForms_[8] = -121;
  defMDs_[1] = -27;
  defMDs_[2] = -23;
  defMDs_[3] = -25;
  defMDs_[4] = -24;
}

TBaseSettings::~TBaseSettings() {
  // Still null when AfterConstruction has not run.
  if (sysSettings_)
    sysSettings_->Free();
}

void TBaseSettings::AfterConstruction() {
  TComponent::AfterConstruction();
  // Called here and not in the constructor, where the virtual call would stop at this class's own
  // version.
  sysSettings_ = CreateSysSettings();
}

TBaseSysSettings* TBaseSettings::CreateSysSettings() { return Create<TBaseSysSettings>(); }

void TBaseSettings::SetDefaults() {
  // Only the user's tables are emptied; the system's choices stay. Kinds above maxKind_ are never
  // filled, so the loop may stop there.
  for (int k = 0; k <= maxKind_; ++k) {
    userForms_[size_t(k)] = 0;
    userMDs_[size_t(k)] = 0;
  }
}

// For kind 2 with nothing chosen this gives -62; a system choice of 40 changes that to 40, and a
// user choice of 7 on top gives 7.
int TBaseSettings::GetFormDefNum(int k) const {
  if (!inRange(k))
    return 0;
  if (userForms_[size_t(k)])
    return userForms_[size_t(k)];
  return GetSysFormDefNum(k);
}

int TBaseSettings::GetMDDefNum(int k) const {
  if (!inRange(k))
    return 0;
  if (userMDs_[size_t(k)])
    return userMDs_[size_t(k)];
  return GetSysMDDefNum(k);
}

int TBaseSettings::GetSysFormDefNum(int k) const {
  if (!inRange(k))
    return 0;
  return sysForms_[size_t(k)] ? sysForms_[size_t(k)] : defForms_[size_t(k)];
}

int TBaseSettings::GetSysMDDefNum(int k) const {
  if (!inRange(k))
    return 0;
  return sysMDs_[size_t(k)] ? sysMDs_[size_t(k)] : defMDs_[size_t(k)];
}

bool TBaseSettings::HasUserFormDef(int k) const { return inRange(k) && userForms_[size_t(k)] != 0; }
bool TBaseSettings::HasUserMDDef(int k) const { return inRange(k) && userMDs_[size_t(k)] != 0; }
bool TBaseSettings::HasSysFormDef(int k) const { return inRange(k) && sysForms_[size_t(k)] != 0; }
bool TBaseSettings::HasSysMDDef(int k) const { return inRange(k) && sysMDs_[size_t(k)] != 0; }

void TBaseSettings::SetUserFormDef(int k, int n, bool clear) {
  // Storing 0 has the same effect as clear: the lookup falls through to the next level.
  if (inRange(k))
    userForms_[size_t(k)] = clear ? 0 : n;
}
void TBaseSettings::SetUserMDDef(int k, int n, bool clear) {
  if (inRange(k))
    userMDs_[size_t(k)] = clear ? 0 : n;
}
void TBaseSettings::SetSysFormDef(int k, int n, bool clear) {
  if (inRange(k))
    sysForms_[size_t(k)] = clear ? 0 : n;
}
void TBaseSettings::SetSysMDDef(int k, int n, bool clear) {
  if (inRange(k))
    sysMDs_[size_t(k)] = clear ? 0 : n;
}

// Kinds without a choice get no line, so a form number of 12 for kind 3 alone gives "N3=12" and a
// carriage return.
QString TBaseSettings::WriteDefLines(const DefTable& forms, const DefTable& columnSets) const {
  QString out;
  for (int k = 0; k <= maxKind_; ++k)
    if (forms[size_t(k)])
      out += QStringLiteral("N%1=%2\r").arg(k).arg(forms[size_t(k)]);
  for (int k = 0; k <= maxKind_; ++k)
    if (columnSets[size_t(k)])
      out += QStringLiteral("M%1=%2\r").arg(k).arg(columnSets[size_t(k)]);
  return out;
}

void TBaseSettings::ReadDefLines(const QString& text, DefTable& forms, DefTable& columnSets) const {
  // A kind that the text does not name ends up without a choice, rather than keeping its former
  // one.
  forms.fill(0);
  columnSets.fill(0);
  const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 1)
      continue;
    // In "M4=12" the sign is at index 2, so the kind is the one character after the letter, 4, and
    // the number is 12. If a kind is repeated, the last readable line wins.
    int kind, number;
    if (!TryStrToInt(line.mid(1, eq - 1), kind) || !inRange(kind))
      continue;
    // -1 is a real choice: the shipped definition whose maker identifier is 1.
    if (!TryStrToInt(line.mid(eq + 1), number))
      continue;
    if (line[0] == QLatin1Char('N'))
      forms[size_t(kind)] = number;
    else if (line[0] == QLatin1Char('M'))
      columnSets[size_t(kind)] = number;
  }
}

QString TBaseSettings::settingsText(const DefTable& forms, const DefTable& columnSets, TComponent* c) const {
  QString text = WriteDefLines(forms, columnSets);
  const QString description = TDfmWriter().WriteRoot(c, nullptr);
  if (!description.trimmed().isEmpty())
    text += kMarker + QLatin1Char('\r') + description;
  return text;
}

bool TBaseSettings::splitText(const QString& text, QString& choices, QString& description) {
  const int at = text.indexOf(kMarker);
  if (at < 0) {
    choices = text;
    description.clear();
    return false;
  }
  choices = text.left(at);
  description = text.mid(at + kMarker.size()).trimmed();
  return true;
}

QString TBaseSettings::GetSysSettingsText() const { return settingsText(sysForms_, sysMDs_, sysSettings_); }

QString TBaseSettings::GetUserSettingsText() const {
  return settingsText(userForms_, userMDs_, const_cast<TBaseSettings*>(this));
}

void TBaseSettings::SetSysSettingsText(const QString& text) {
  QString choices, description;
  if (splitText(text, choices, description)) {
    // Reset only when the text has a description part; a text of choice lines alone leaves the
    // component's properties as they are. sysSettings_ must exist by now, so AfterConstruction has
    // to come first.
    sysSettings_->SetDefaults();
    if (!description.isEmpty())
      TSettingsReader().ReadRoot(description, sysSettings_);
  }
  ReadDefLines(choices, sysForms_, sysMDs_);
}

void TBaseSettings::SetUserSettingsText(const QString& text) {
  QString choices, description;
  if (splitText(text, choices, description)) {
    SetDefaults();
    if (!description.isEmpty())
      TSettingsReader().ReadRoot(description, this);
  }
  // Must come after SetDefaults, which empties the same user tables and would wipe choices read
  // earlier.
  ReadDefLines(choices, userForms_, userMDs_);
}
