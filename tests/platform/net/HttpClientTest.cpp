// HttpClient against loopback servers that each test starts on 127.0.0.1 with
// an ephemeral port. Nothing here connects anywhere else.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/backend/PngWriter.h"
#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/media/Texture.h"
#include "platform/net/HttpClient.h"
#include "support/Loopback.h"
#include "support/TestWorld.h"

using platform::HttpClient;
using platform::Request;
using platform::UrlOrigin;
using testing_support::FifoWatch;
using testing_support::Loopback;
using testing_support::TestWorld;

namespace {

/// Steps 1/60 s frames until the request ends (at most 10 s of real time).
void StepUntilDone(TestWorld& tw, const std::shared_ptr<Request>& request) {
  auto& client = tw.world().Service<HttpClient>();
  // The bound uses the real clock because the server answers from its own threads in real time,
  // while stepped frames advance game time at whatever speed the loop runs.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
    client.WaitForActivity(5);
    tw.StepFrames(1);
  }
  // A fatal assertion leaves only this helper, not the test that called it, so after a time-out
  // the caller goes on with an unfinished request and its own checks fail too. The streamed URL
  // tells which one hung.
  ASSERT_TRUE(request->isDone()) << request->url();
}

// Uses the Setting origin, which may name local files anywhere, so the same helper serves both
// http and file addresses. FetchFrom takes the origin as a parameter instead.
std::shared_ptr<Request> Fetch(TestWorld& tw, const std::string& url) {
  auto request = HttpClient::GetText(url, UrlOrigin::Setting());
  StepUntilDone(tw, request);
  return request;
}

/// A port on 127.0.0.1 that nobody listens on.
int ClosedPort() {
  // The socket is bound but never put into listening state, and it is closed before the number is
  // returned, so a connection to that port is refused at once instead of waiting for a time-out.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below then writes the chosen one back
  // into addr.
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  // The port is stored in network byte order, so it has to be converted before it can be printed
  // into a URL.
  return ntohs(addr.sin_port);
}

// Red on the left and blue on the right: the two pixels differ, so a check of pixel (1, 0) also
// notices swapped columns or swapped red and blue channels.
std::vector<uint8_t> TwoByOnePng() {
  platform::Texture image(2, 1);
  image.SetPixel(0, 0, platform::Color(1, 0, 0, 1));
  image.SetPixel(1, 0, platform::Color(0, 0, 1, 1));
  return platform::EncodePng(image);
}

// Each test gets a fresh server and a fresh world, so limits, trusted roots and hit counts set by
// one test do not reach the next.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = web.server;
    s.Get("/hello",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, road", "text/plain"); });
    // An error status with a body, whereas /broken below has a status and no body of its own. Both
    // must be reported as HTTP errors, and the body of this one must stay readable.
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    // Holds the response back for at most 500 x 10 ms = 5 s, or until releaseStalls is set. The
    // hit is counted before the wait, so a test can tell that the request has reached the server
    // while it is still unanswered.
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      ++web.hits;
      for (int i = 0; i < 500 && !web.releaseStalls; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    // 5000 bytes is over the 4096-byte limit set below, and the announced length lets a client
    // know that before the body arrives.
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'x'), "text/plain");  // sent with a Content-Length
    });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // No length is announced here, so the excess can only be noticed by counting what has
      // arrived. The provider is called again and again with the offset reached so far: 1000 bytes
      // a call, done at 100000, so a full download takes 100 data calls.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 100000) {
          sink.done();
          return true;
        }
        std::string chunk(1000, 'y');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // A header line past libcurl's 100 KB cap (one probe sent 20 MB): libcurl
    // gives up on it with its bare "Out of memory".
    s.Get("/giant-header", [](const httplib::Request&, httplib::Response& res) {
      // 1 << 20 is 1048576 characters, about ten times the cap, while the body is tiny, so it is
      // the header and not the body limit that ends this request.
      res.set_header("X-Padding", std::string(1 << 20, 'h'));
      res.set_content("{}", "application/json");
    });
    s.Get("/picture.png", [](const httplib::Request&, httplib::Response& res) {
      auto png = TwoByOnePng();
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    });
    // Started after the shared routes are registered, so no request can arrive before its handler
    // exists. A test that adds a route of its own does so before it sends a request.
    web.Start();
    // Roomy enough for a TLS handshake on a loaded machine under the sanitizers;
    // the time-out case sets its own short bound.
    tw.world().Service<HttpClient>().limits({/*timeoutSeconds*/ 10, /*maxBodyBytes*/ 4096});
  }

  Loopback<> web;
  TestWorld tw;  // destroyed first: the client closes its kept-alive connections before the server stops
};

TEST_F(HttpClientTest, TextBodyAndHttpErrorStatuses) {
  auto ok = Fetch(tw, web.Url("/hello"));
  EXPECT_FALSE(ok->isNetworkError());
  EXPECT_FALSE(ok->isHttpError());
  EXPECT_EQ(ok->status(), 200);
  EXPECT_EQ(ok->text(), "hello, road");
  EXPECT_EQ(ok->error(), "");

  struct Case {
    const char* path;
    long status;
  };
  // A status of 400 or above is an HTTP error and not a network error: the server did answer. The
  // two flags must not both be set, since callers use them to tell the cases apart.
  for (Case c : {Case{"/missing", 404}, Case{"/broken", 500}}) {
    auto r = Fetch(tw, web.Url(c.path));
    EXPECT_TRUE(r->isHttpError()) << c.path;
    EXPECT_FALSE(r->isNetworkError()) << c.path;
    EXPECT_EQ(r->status(), c.status);
    EXPECT_NE(r->error().find(std::to_string(c.status)), std::string::npos) << r->error();
  }
  EXPECT_EQ(Fetch(tw, web.Url("/missing"))->text(), "no such page");
}

TEST_F(HttpClientTest, TransportFailuresAreNetworkErrors) {
  struct Case {
    std::string url;
    std::string errorFragment;
  };
  // Each case pairs a URL with a fragment of the expected message. They cover a refused
  // connection, a slow answer, both ways of exceeding the body limit, an unknown scheme, an
  // oversized header and a missing file. None of them yields an HTTP status, so all must count as
  // network errors.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x", "127.0.0.1"},  // refused
      {web.Url("/stall"), "timed out"},
      {web.Url("/big"), "exceeds 4096 bytes"},
      {web.Url("/big-chunked"), "exceeds 4096 bytes"},
      {"ftp://127.0.0.1/file", "unsupported URL"},
      {web.Url("/giant-header"), "a header longer than libcurl takes (100 KB)"},
      {"file:///nonexistent/blingroad/none.json", "none.json"},
  };
  // Half a second is far below the 5 s that /stall can hold out. Under the 10 s of SetUp it would
  // answer "late" and succeed, and the time-out case would not be tested.
  tw.world().Service<HttpClient>().limits({/*timeoutSeconds*/ 0.5, /*maxBodyBytes*/ 4096});
  for (const Case& c : cases) {
    auto r = Fetch(tw, c.url);
    EXPECT_TRUE(r->isNetworkError()) << c.url;
    EXPECT_FALSE(r->isHttpError()) << c.url;
    EXPECT_TRUE(r->body().empty()) << c.url;
    EXPECT_NE(r->error().find(c.errorFragment), std::string::npos) << c.url << ": " << r->error();
    // Every error names what was being fetched, never the library's bare words alone.
    EXPECT_NE(r->error().find(c.url), std::string::npos) << r->error();
  }
  // A failed request must also leave the client's active set; otherwise failures would pile up
  // there.
  EXPECT_EQ(tw.world().Service<HttpClient>().activeCount(), 0u);
}

TEST_F(HttpClientTest, FileUrlIsRead) {
  std::string path = tw.dataDir() + "/settings.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the fetch below reads it.
  std::ofstream(path) << R"({"frequency": 3})";
  auto r = Fetch(tw, "file://" + path);
  EXPECT_FALSE(r->isNetworkError()) << r->error();
  EXPECT_FALSE(r->isHttpError());
  EXPECT_EQ(r->text(), R"({"frequency": 3})");
}

std::shared_ptr<Request> FetchFrom(TestWorld& tw, const std::string& url, const UrlOrigin& origin) {
  auto request = tw.world().Service<HttpClient>().Start(url, Request::Kind::Text, origin);
  StepUntilDone(tw, request);
  return request;
}

TEST_F(HttpClientTest, ADownloadedDocumentNamesLocalFilesOnlyInItsOwnFolder) {
  namespace fs = std::filesystem;
  testing_support::TempDir dir;
  fs::create_directories(dir.path() / "docs" / "art");
  std::ofstream(dir.path() / "docs" / "near.txt") << "near";
  std::ofstream(dir.path() / "docs" / "art" / "deep.txt") << "deep";
  std::ofstream(dir.path() / "secret.txt") << "secret";
  fs::create_symlink(dir.path() / "secret.txt", dir.path() / "docs" / "link.txt");
  const std::string docs = "file://" + (dir.path() / "docs").string();
  // The origin is built from the address of the document alone; catalogue.json is never created on
  // disk or served.
  const UrlOrigin fromFile = UrlOrigin::FoundIn(docs + "/catalogue.json");
  const UrlOrigin fromWeb = UrlOrigin::FoundIn(web.Url("/catalogue.json"));
  struct Case {
    std::string url;
    UrlOrigin origin;
    std::string text;   // what is read, or
    std::string error;  // why not
  };
  // The "/../" address begins with the text of the docs folder, so comparing prefixes would let it
  // pass. The link has no ".." at all, so it is caught only when links are resolved as well. A
  // document from the web may name no local file, not even near.txt, which the local document may
  // read.
  const Case cases[] = {
      {docs + "/near.txt", fromFile, "near", ""},
      {docs + "/art/deep.txt", fromFile, "deep", ""},
      {docs + "/../secret.txt", fromFile, "", "own folder"},
      {docs + "/link.txt", fromFile, "", "own folder"},  // a link that leads out
      {"file:///etc/passwd", fromFile, "", "own folder"},
      {"file:///etc/passwd", fromWeb, "", "only http and https"},
      {docs + "/near.txt", fromWeb, "", "only http and https"},
      {"file:///etc/passwd", UrlOrigin::FoundIn(""), "", "only http and https"},
      {web.Url("/hello"), fromWeb, "hello, road", ""},
      {web.Url("/hello"), fromFile, "hello, road", ""},
      {"file://" + dir.str() + "/secret.txt", UrlOrigin::Setting(), "secret", ""},  // the player's own address
  };
  for (const Case& c : cases) {
    auto r = FetchFrom(tw, c.url, c.origin);
    if (c.error.empty()) {
      EXPECT_FALSE(r->isNetworkError()) << c.url << ": " << r->error();
      EXPECT_EQ(r->text(), c.text) << c.url;
    } else {
      EXPECT_TRUE(r->isNetworkError()) << c.url;
      // A refusal must not leave part of the file behind in the body, even though an error is
      // reported.
      EXPECT_TRUE(r->body().empty()) << c.url;
      EXPECT_NE(r->error().find(c.error), std::string::npos) << c.url << ": " << r->error();
    }
  }
}

TEST_F(HttpClientTest, ALocalFileIsReadOnlyWhenItIsARegularFileWithinTheBound) {
  // Opening a FIFO for reading normally blocks until a writer appears, so the client has to find
  // out what the path is without opening it that way. The watch records whether a reader ever
  // showed up.
  FifoWatch fifo(tw.dataDir() + "/fifo");
  ASSERT_TRUE(fifo.made);
  const std::string big = tw.dataDir() + "/big.json";
  // One byte over the limit, so a check that is off by one would let this file through.
  std::ofstream(big) << std::string(4097, 'x');  // the bound is 4096
  struct Case {
    std::string url;
    std::string error;
  };
  // /dev/zero never comes to an end, so reading it up to end of file would not stop. In the last
  // case "elsewhere" stands where a URL has its host, so the address does not name a path on this
  // machine.
  const Case cases[] = {
      {fifo.Url(), "not a regular file"},
      {"file:///dev/zero", "not a regular file"},
      {"file://" + tw.dataDir(), "not a regular file"},  // a folder
      {"file://" + big, "exceeds 4096 bytes"},
      {"file://elsewhere/etc/passwd", "absolute path on this machine"},
  };
  // Text and image requests are both tried, since the rules for local files must hold whatever the
  // content is meant for.
  for (const Case& c : cases)
    for (auto kind : {Request::Kind::Text, Request::Kind::Image}) {
      auto r = tw.world().Service<HttpClient>().Start(c.url, kind, UrlOrigin::Setting());
      StepUntilDone(tw, r);
      EXPECT_TRUE(r->isNetworkError()) << c.url;
      EXPECT_TRUE(r->body().empty()) << c.url;
      EXPECT_NE(r->error().find(c.error), std::string::npos) << c.url << ": " << r->error();
    }
  EXPECT_FALSE(fifo.readerSeen) << "the FIFO was opened for reading";
}

/// Awaits one request and notes where and when it resumed.
class Awaiter : public platform::Component {
 public:
  std::shared_ptr<Request> request;
  // Stays -1 until the routine resumes, so a routine that never came back cannot match a real
  // frame number.
  int64_t resumedInFrame = -1;
  std::thread::id resumedOn;

  platform::Routine Await(std::shared_ptr<Request> r) {
    // Stored before the first suspension, so the request can be read from the component as soon as
    // StartRoutine returns; the image test below relies on this.
    request = r;
    co_await r;
    resumedInFrame = platform::Time::frameCount();
    resumedOn = std::this_thread::get_id();
  }
};

TEST_F(HttpClientTest, InLockstepAResponseIsAppliedInTheFrameAfterItsRequestHoweverLateItArrives) {
  web.server.Get("/slow", [](const httplib::Request& req, httplib::Response& res) {
    // The delay comes from the query: "ms=300" sleeps 300 ms of real time, which is 18 frames at
    // 60 per second. The handler runs on a server thread, so the sleep does not hold up the test
    // itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
    if (req.has_param("picture")) {
      auto png = TwoByOnePng();
      res.set_content(std::string(png.begin(), png.end()), "image/png");
    } else {
      res.set_content("slow", "text/plain");
    }
  });
  const std::string picture = tw.dataDir() + "/picture.png";
  platform::WritePng(picture, platform::Texture(3, 3));
  auto& client = tw.world().Service<HttpClient>();
  client.lockstep(true);
  struct Case {
    std::string url;
    Request::Kind kind;
  };
  // An immediate answer, a late one, a late one that must also be decoded, and a local picture.
  // All four have to resume in the same frame relative to their start, so timing and source make
  // no difference.
  const Case cases[] = {
      {web.Url("/slow?ms=0"), Request::Kind::Text},
      {web.Url("/slow?ms=300"), Request::Kind::Text},
      {web.Url("/slow?ms=300&picture=1"), Request::Kind::Image},
      {"file://" + picture, Request::Kind::Image},
  };
  for (const Case& c : cases) {
    tw.StepFrames(1);
    // For a request sent in frame N, the single step below must end with the routine resumed in N
    // + 1. With the 300 ms cases that step has to wait for the response, because no further frame
    // is granted.
    const int64_t sent = platform::Time::frameCount();
    auto& a = platform::CreateObject("awaiter").Add<Awaiter>();
    a.StartRoutine(a.Await(client.Start(c.url, c.kind, UrlOrigin::Setting())));
    tw.StepFrames(1);
    EXPECT_EQ(a.resumedInFrame, sent + 1) << c.url;
    EXPECT_EQ(a.resumedOn, std::this_thread::get_id()) << c.url;
    ASSERT_TRUE(a.request->isDone()) << c.url;
    EXPECT_FALSE(a.request->isNetworkError()) << c.url << ": " << a.request->error();
    // A texture is present exactly when an image was asked for; a text request must not carry one.
    EXPECT_EQ(a.request->texture() != nullptr, c.kind == Request::Kind::Image) << c.url;
  }
  // Without lockstep (the window) a frame never waits for the network.
  client.lockstep(false);
  auto stalled = HttpClient::GetText(web.Url("/stall"), UrlOrigin::Setting());
  tw.StepFrames(3);
  EXPECT_FALSE(stalled->isDone());
  // Ends the request here instead of leaving it open against a handler that can hold out for 5 s.
  stalled->Cancel();
}

TEST_F(HttpClientTest, ImageIsDecodedAndNonImageIsAnError) {
  // Decoded off the main thread; the awaiting routine gets it on the main thread.
  auto& a = platform::CreateObject("awaiter").Add<Awaiter>();
  a.StartRoutine(a.Await(HttpClient::GetTexture(web.Url("/picture.png"), UrlOrigin::Setting())));
  auto r = a.request;
  StepUntilDone(tw, r);
  // StepUntilDone stops right after the frame in which the request ended, so equality here means
  // the routine resumed in that very frame and not one later.
  EXPECT_EQ(a.resumedInFrame, platform::Time::frameCount());
  EXPECT_EQ(a.resumedOn, std::this_thread::get_id());
  ASSERT_FALSE(r->isNetworkError()) << r->error();
  ASSERT_TRUE(r->texture());
  EXPECT_EQ(r->texture()->width(), 2);
  EXPECT_EQ(r->texture()->height(), 1);
  EXPECT_EQ(r->texture()->GetPixel(1, 0), platform::Color(0, 0, 1, 1));

  // The server answers this with status 200 and plain text. The transfer itself succeeds, but
  // bytes that cannot be decoded still make the request a network error without a texture.
  auto bad = HttpClient::GetTexture(web.Url("/hello"), UrlOrigin::Setting());
  StepUntilDone(tw, bad);
  EXPECT_TRUE(bad->isNetworkError());
  EXPECT_FALSE(bad->texture());
  EXPECT_NE(bad->error().find("not a picture"), std::string::npos) << bad->error();
}

TEST(HttpClientShutdown, APictureStillBeingDecodedIsDroppedWhenTheClientGoes) {
  // Held by pointer, and without the fixture, because the world has to be destroyed in the middle
  // of the test while the request is still referenced.
  auto tw = std::make_unique<TestWorld>();
  const std::string file = tw->dataDir() + "/large.png";
  platform::Texture large(2048, 2048);  // tens of milliseconds to decode
  // Fills the picture with scrambled bytes, which compress badly and keep the decoder busy. The
  // product is shifted down by 24 bits and cut to its low 8: i = 1 gives 158, and i = 2 gives 316,
  // which is cut to 60.
  for (size_t i = 0; i < large.pixels().size(); ++i) large.pixels()[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
  platform::WritePng(file, large);
  auto request = tw->world().Service<HttpClient>().Start("file://" + file, Request::Kind::Image, UrlOrigin::Setting());
  tw->StepFrames(1);  // read and handed to the worker, which is still at it
  tw.reset();         // joins the worker; the sanitizer build checks nothing is touched after
  // The request is shared, so it outlives the client that served it. It must have been ended by
  // the shutdown, as a routine or caller still holding it would otherwise wait for ever.
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_FALSE(request->texture());
  EXPECT_NE(request->error().find("shut down"), std::string::npos) << request->error();
}

// A certificate that no root vouches for.
struct SelfSigned {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for 3600 seconds, so the dates are not what a client could object to.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which is what makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above; a later change needs a
    // new signature, as in LoopbackRoot.
    X509_sign(cert, key, EVP_sha256());
  }
  // X509_set_pubkey takes its own reference to the key, so certificate and key are each freed once
  // here.
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

TEST_F(HttpClientTest, SelfSignedHttpsServerIsRefused) {
  SelfSigned id;
  ASSERT_TRUE(id.key && id.cert);
  // Declared after id, so the server is destroyed before the certificate and key it was given.
  Loopback<httplib::SSLServer> tls(id.cert, id.key);
  ASSERT_TRUE(tls.server.is_valid());
  tls.server.Get("/hello", [&](const httplib::Request&, httplib::Response& res) {
    ++tls.hits;
    res.set_content("secret", "text/plain");
  });
  tls.Start();
  auto r = Fetch(tw, tls.Url("/hello", "https"));
  EXPECT_TRUE(r->isNetworkError());
  EXPECT_TRUE(r->body().empty());
  EXPECT_NE(r->error().find("certificate"), std::string::npos) << r->error();
  // Zero hits shows that the connection was dropped during the handshake, before the request
  // itself was sent.
  EXPECT_EQ(tls.hits, 0);
}

// A root of its own for 127.0.0.1, which the test makes the client trust.
struct LoopbackRoot : SelfSigned {
  LoopbackRoot() {
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, {NID_basic_constraints, "CA:TRUE"}}) {
      X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
      // X509_add_ext stores a copy, so the extension is freed right after; -1 appends it at the
      // end.
      X509_add_ext(cert, ext, -1);
      X509_EXTENSION_free(ext);
    }
    // The base constructor has already signed the certificate, but version and extensions have
    // changed since, so that signature no longer holds.
    X509_sign(cert, key, EVP_sha256());
  }
  std::string Pem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio, &data);
    // The pointer leads into the BIO's own memory, so the text is copied before the BIO is freed.
    std::string pem(data, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
  }
};

// A redirect from https to plain http is refused before it is followed (the
// plain server never hears of it), also as a later hop of a chain; every
// other redirect, across hosts and from http to https, is followed.
TEST_F(HttpClientTest, ARedirectFromHttpsToPlainHttpIsRefusedAndOthersAreFollowed) {
  LoopbackRoot root;
  Loopback<httplib::SSLServer> tls(root.cert, root.key);
  ASSERT_TRUE(tls.server.is_valid());
  Loopback<> plain;
  plain.server.Get("/page", [&](const httplib::Request&, httplib::Response& res) {
    // Only /page counts hits. The redirecting routes on this server do not, so /chain can pass
    // through it without blurring the check that /page was not reached.
    ++plain.hits;
    res.set_content("plain page", "text/plain");
  });
  plain.server.Get(
      "/to-tls", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(tls.Url("/page", "https")); });
  // The first hop, http to https, is allowed; the second leads from /to-plain back to http and
  // must be refused. Checking only the first redirect would miss it.
  plain.server.Get("/chain", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(tls.Url("/to-plain", "https"));
  });
  tls.server.Get("/page",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("tls page", "text/plain"); });
  tls.server.Get("/to-plain",
                 [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(plain.Url("/page")); });
  tls.server.Get("/to-plain-shouting", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("LOCATION", "HTTP://127.0.0.1:" + std::to_string(plain.port) + "/page");
    res.status = 302;
  });
  tls.server.Get("/created", [&](const httplib::Request&, httplib::Response& res) {
    res.set_header("Location", plain.Url("/page"));  // not a redirect: nothing is followed
    res.set_content("tls page", "text/plain");
  });
  tls.server.Get("/to-tls",
                 [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(tls.Url("/page", "https")); });
  // One request per connection: the servers stop before the client, which
  // would otherwise hold them to their keep-alive time.
  plain.server.set_keep_alive_max_count(1);
  tls.server.set_keep_alive_max_count(1);
  plain.Start();
  tls.Start();
  // Without this root the https cases would fail on the certificate, as in the test above, and
  // never get as far as a redirect.
  tw.world().Service<HttpClient>().trustedRoots(root.Pem());
  struct Case {
    std::string url;
    std::string body;  // "" for refused
  };
  const Case cases[] = {
      {tls.Url("/to-plain", "https"), ""},
      {tls.Url("/to-plain-shouting", "https"), ""},
      {plain.Url("/chain"), ""},
      {plain.Url("/to-tls"), "tls page"},
      {tls.Url("/to-tls", "https"), "tls page"},
      {tls.Url("/created", "https"), "tls page"},
      {plain.Url("/page"), "plain page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Taken anew for each case, because the allowed fetch of /page raises the count.
    const int hitsBefore = plain.hits;
    auto r = Fetch(tw, c.url);
    if (c.body.empty()) {
      EXPECT_TRUE(r->isNetworkError());
      EXPECT_TRUE(r->body().empty());
      EXPECT_NE(r->error().find("refused: a redirect from https to plain http ("), std::string::npos) << r->error();
      EXPECT_EQ(plain.hits, hitsBefore);
    } else {
      EXPECT_EQ(r->result(), Request::Result::Success) << r->error();
      EXPECT_EQ(r->text(), c.body);
    }
  }
}

// Unlike Awaiter, this routine creates its request itself, so the request belongs to the routine's
// own run and can be cancelled with it.
class Downloader : public platform::Component {
 public:
  std::shared_ptr<Request> request;
  std::string text;
  bool finished = false;

  // The URL is taken by value, so the coroutine keeps its own copy; a reference to the caller's
  // temporary would dangle after the suspension.
  platform::Routine Download(std::string url) {
    request = HttpClient::GetText(url, UrlOrigin::Setting());
    co_await request;
    text = request->text();
    finished = true;
  }
};

TEST_F(HttpClientTest, RoutineAwaitsItsRequest) {
  auto& d = platform::CreateObject("downloader").Add<Downloader>();
  d.StartRoutine(d.Download(web.Url("/hello")));
  // StartRoutine has run the body up to co_await, so the request exists, but no frame has been
  // stepped yet and the routine cannot have finished.
  EXPECT_FALSE(d.finished);
  StepUntilDone(tw, d.request);
  // The routine resumes in the frame its transfer ended (network pump runs
  // just before the routines).
  EXPECT_TRUE(d.finished);
  EXPECT_EQ(d.text, "hello, road");
}

TEST_F(HttpClientTest, RequestIsCancelledWhenItsRoutineEnds) {
  auto& client = tw.world().Service<HttpClient>();
  client.limits({5.0, 4096});
  auto& object = platform::CreateObject("downloader");
  auto& d = object.Add<Downloader>();
  d.StartRoutine(d.Download(web.Url("/stall")));
  // Waits until the handler has counted the request, for at most 100 rounds, so that the
  // cancellation below meets a transfer truly under way and not one that has yet to reach the
  // server.
  for (int i = 0; i < 100 && web.hits == 0; ++i) {
    client.WaitForActivity(5);
    tw.StepFrames(1);
  }
  ASSERT_EQ(web.hits, 1);
  ASSERT_EQ(client.activeCount(), 1u);
  object.SetActive(false);  // ends the routine
  // Checked without stepping a frame: ending the routine must cancel its request at once, not at
  // the next network update.
  EXPECT_TRUE(d.request->isDone());
  EXPECT_TRUE(d.request->isNetworkError());
  EXPECT_NE(d.request->error().find("cancelled"), std::string::npos);
  EXPECT_EQ(client.activeCount(), 0u);
  // Two more frames give a wrongly kept routine the chance to resume; finished must stay false.
  tw.StepFrames(2);
  EXPECT_FALSE(d.finished);
}

}  // namespace
