import QtQuick
import QtWebEngine
import Velmora
import Velmora.Legal

// The legal document's web view: an off-the-record profile, no scripts, and only the website's own
// pages or the shipped copy. Loaded by the legal screen (see app/CMakeLists.txt for why it is here).
WebEngineView {
    id: web
    objectName: "legalWeb"
    property LegalPage page
    // Nothing kept on disk: no cookies, cache or history outlive the page.
    profile: WebEngineProfile {
        offTheRecord: true
    }
    settings.javascriptEnabled: false
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    // The pages show in the dark palette's colours when opened at "#dark" (a style, no script).
    url: web.page ? web.page.url + (AppColors.isDark ? "#dark" : "") : "about:blank"

    onNavigationRequested: request => {
        if (!web.page || !web.page.allowNavigation(request.url))
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }
    onLoadingChanged: info => {
        if (!web.page)
            return;
        if (info.status === WebEngineView.LoadSucceededStatus)
            web.page.onLoadFinished(true);
        else if (info.status === WebEngineView.LoadFailedStatus)
            web.page.onLoadFinished(false);
    }
    Connections {
        target: web.page
        function onShowHtml(html: string) {
            web.loadHtml(html);
        }
    }
}
