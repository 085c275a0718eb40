/*
 * Lets a test wait in real time for servers on this machine, and makes the certificate an HTTPS
 * server shows. Waiting alternates between sleeping for a frame and running one on the calling
 * thread, so coroutines move on while the servers answer from their own threads.
 */
#include "support/loopback.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <thread>

namespace tests {
namespace {

// Gives a routine, which has no result, a value to return, so that the Finish template can run it
// like any task.
engine::Task<bool> TrueWhenDone(engine::Routine routine)
{
    co_await routine;
    co_return true;
}

} // namespace

bool WaitFor(const std::function<bool()>& condition, float maxSeconds)
{
    // Time is counted in frames slept, not by the clock, so slow frames stretch the limit.
    for (float waited = 0; waited < maxSeconds && !condition(); waited += engine::Time::FrameLength) {
        std::this_thread::sleep_for(std::chrono::duration<float>(engine::Time::FrameLength));
        engine::Runtime::Step();
    }
    return condition();
}

void Finish(engine::Routine routine)
{
    Finish(TrueWhenDone(std::move(routine)));
}

std::string ClosedPort()
{
    // Reserved for a service that no machine has run for decades.
    return "127.0.0.1:1";
}

TestCertificate::TestCertificate()
{
    constexpr long Hour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Hour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, as in any self-signed certificate. The signature
    // covers the fields, so it comes after the last of them is set.
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    using PemFile = std::unique_ptr<BIO, decltype(&BIO_free)>;
    // Each temporary PemFile closes its file at the end of its statement, so both files are
    // complete when the constructor returns.
    PEM_write_bio_X509(PemFile(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free).get(), certificate.get());
    PEM_write_bio_PrivateKey(PemFile(BIO_new_file(KeyFile().c_str(), "w"), BIO_free).get(), key.get(), nullptr, nullptr,
                             0, nullptr, nullptr);
}

TestCertificate::~TestCertificate()
{
    unsetenv("SSL_CERT_FILE");
}

void TestCertificate::Trust() const
{
    // The variable belongs to the whole process, which is why the destructor takes it back.
    setenv("SSL_CERT_FILE", CertificateFile().c_str(), 1);
}

} // namespace tests
