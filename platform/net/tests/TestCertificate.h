// A self-signed certificate and its key as PEM files, for tests that speak
// TLS to an endpoint: valid for an hour for "localhost", 127.0.0.1 and the
// addresses given.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

// Returns true only when the certificate was signed and both PEM files were written. Files already
// at the paths are overwritten. The addresses must be IP addresses as text, since they become
// "IP:" entries.
inline bool WriteSelfSignedCertificate(const QString& certPath, const QString& keyPath,
                                       const QStringList& addresses = {}) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  if (!key)
    return false;
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                             0);
  // The issuer equals the subject, as self-signing needs. The name is copied, so its entry has to
  // be added before this.
  X509_set_issuer_name(cert, name);
  // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
  X509_set_version(cert, 2);
  QString altNames = QStringLiteral("DNS:localhost,IP:127.0.0.1");
  for (const QString& a : addresses)
    altNames += QStringLiteral(",IP:") + a;
  const QByteArray alt = altNames.toLatin1();
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, alt.constData()},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
      return false;
    // Appends a copy, so ext is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signed last, because the signature covers the fields and extensions set above.
  bool ok = X509_sign(cert, key, EVP_sha256()) > 0;
  FILE* c = std::fopen(certPath.toLocal8Bit().constData(), "w");
  FILE* k = std::fopen(keyPath.toLocal8Bit().constData(), "w");
  // The chain stops at the first failure, so a file that did not open is never written to. The key
  // is stored without a passphrase.
  ok = ok && c && k && PEM_write_X509(c, cert) && PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
  if (c)
    std::fclose(c);
  if (k)
    std::fclose(k);
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}
