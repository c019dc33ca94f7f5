/*
 * Ties sign-in, database and worker together and decides which ranking service they talk to. Reads
 * and writes are passed on to the database, while a change of service is posted as a job to the
 * same worker that sends the requests. Configure has to come before Connect: it supplies the
 * stored address and the folder that the built-in service needs.
 */
#include "online/CloudApp.h"

#include <csignal>

#include "online/CloudWorker.h"
#include "server/ApiLauncher.h"

namespace medal {

namespace {

constexpr const char* kBuiltInFolder = "ranking";

}  // namespace

// The worker is made before the two objects that keep a reference to it. Those use plain `new`
// because their constructors are private with CloudApp as a friend, which std::make_unique cannot
// make use of.
CloudApp::CloudApp(const CloudSettings& settings)
    : settings_(settings),
      worker_(std::make_unique<CloudWorker>(settings_)),
      auth_(new CloudAuth(*worker_)),
      database_(new CloudDatabase(*worker_, *auth_)) {
    // A peer that hangs up mid-answer must cost one failed request, not the whole game.
    std::signal(SIGPIPE, SIG_IGN);
}

CloudApp::~CloudApp() {
    worker_.reset();  // first: its jobs use everything below
    builtIn_.reset();
}

CloudApp& CloudApp::DefaultInstance() {
    static CloudApp app;
    return app;
}

void CloudApp::Configure(std::filesystem::path saveFolder, CredentialStore credentials) {
    saveFolder_ = std::move(saveFolder);
    // Copied out before the next line moves the whole store away.
    storedSetting_ = credentials.get;
    auth_->Restore(std::move(credentials));
}

// With no setting reader, as before Configure, the address is "" and the built-in service is
// chosen.
void CloudApp::Connect() { SetServiceAddress(storedSetting_ ? storedSetting_(kServiceAddressSetting) : ""); }

std::optional<std::string> CloudApp::CurrentUserId() const {
    const auto user = auth_->currentUser();
    if (!user) return std::nullopt;
    return user->userId;
}

void CloudApp::SignInAnonymously(WriteHandler handler) { auth_->SignInAnonymously(std::move(handler)); }

void CloudApp::SetValue(const std::string& path, nlohmann::json value, WriteHandler handler) {
    database_->GetReference(path).SetValue(std::move(value), std::move(handler));
}

void CloudApp::UpdateChildren(const std::string& path, nlohmann::json children, WriteHandler handler) {
    database_->GetReference(path).UpdateChildren(std::move(children), std::move(handler));
}

void CloudApp::GetValue(const std::string& path, ReadHandler handler) {
    database_->GetReference(path).GetValue(std::move(handler));
}

void CloudApp::QueryLast(const std::string& path, const std::string& orderByChild, int limit,
                         ReadHandler handler) {
    database_->GetReference(path).OrderByChild(orderByChild).LimitToLast(limit).GetValue(std::move(handler));
}

void CloudApp::SetServiceAddress(const std::string& address) {
    // address_ starts out empty, so comparing alone would take a first "" for no change and never
    // start the built-in service; addressSet_ tells the two apart.
    if (addressSet_ && address == address_) return;
    addressSet_ = true;
    address_ = address;
    if (address.empty()) return UseBuiltInService();
    const std::string url = address.find("://") == std::string::npos ? "http://" + address : address;
    // Both steps are in one job, so no request can run on the worker between dropping the local
    // service and setting the new URL.
    worker_->Post([this, url] {
        builtIn_.reset();
        worker_->SetBaseUrl(url);
    });
}

void CloudApp::UseBuiltInService() {
    if (saveFolder_.empty()) {
        return worker_->Post([this] {
            builtIn_.reset();
            worker_->SetBaseUrl({}, "no save folder for the built-in ranking service");
        });
    }
    // The folder is worked out now and carried by value, so the job does not read saveFolder_ from
    // the worker thread.
    worker_->Post([this, folder = saveFolder_ / kBuiltInFolder] {
        try {
            ServiceOptions options;
            options.port = 0;
            options.dataDir = folder;
            ServiceSettings settings;
            settings.storeConnections = settings_.builtInConnections;
            builtIn_ = ApiLauncher::Open(options, settings);
            // The worker gets a bare pointer; builtIn_ remains the owner and has to outlast its
            // use there.
            worker_->SetLocal(builtIn_.get());
        } catch (const std::exception& failure) {
            // A failed start ends here as a reason given to the worker, instead of an exception
            // escaping from the job.
            worker_->SetBaseUrl({}, std::string("the built-in ranking service did not start: ") + failure.what());
        }
    });
}

}  // namespace medal
