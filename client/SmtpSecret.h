// The SMTP passwords of the settings stay on the server. The settings texts
// travel to every client at login and the user's text can be read by client
// SQL, so `SMTPPassword` of the system and the user settings is edited in
// the settings pages only: the texts never carry it (the writer leaves it
// out, the reader drops it, the server strips it before storing), and the
// password goes to the server through its own request, which stores it
// encrypted in a table client SQL cannot read. No reply carries it back;
// the request answers only whether one is set.
//
//   request SmtpPasswordRequest, Scope = 0 (system, facility 12) or 1 (the
//   caller's own, facility 13 and a user record); Set = 1 stores Pwd (an
//   empty one clears it); the reply's HasPwd tells whether one is set.
#pragma once

#include <QString>

inline constexpr int SmtpPasswordRequest = 995;
inline constexpr char SmtpPasswordProp[] = "SMTPPassword";
inline constexpr char SmtpScopeAttr[] = "Scope";
inline constexpr char SmtpSetAttr[] = "Set";
inline constexpr char SmtpPasswordAttr[] = "Pwd";
inline constexpr char SmtpHasPasswordAttr[] = "HasPwd";

enum class TSmtpScope { System = 0, User = 1 };

inline constexpr char SSettingsTextUnreadable[] = "متن تنظيمات قابل خواندن نيست و ذخيره نشد.";

// The settings text without any SMTPPassword in its form-description part;
// a text without one comes back unchanged. Raises (SSettingsTextUnreadable)
// when the description is not form-description text, since what it holds
// cannot be told.
QString StripSmtpPassword(const QString& settingsText);

// A password typed in a settings page, held until it is sent to the server
// (or the settings are reset). Changed() tells whether there is one to send;
// an empty text that was typed clears the stored password.
class TSmtpPasswordEdit {
 public:
  const QString& Text() const { return text_; }
  bool Changed() const { return changed_; }
  void Set(const QString& text) {
    text_ = text;
    changed_ = true;
  }
  void Forget() {
    text_.clear();
    changed_ = false;
  }

 private:
  QString text_;
  bool changed_ = false;
};
