import QtQuick
import QtWebEngine
import QtWebChannel
import Velmora.Payment

// The hosted checkout's web view: an off-the-record profile (nothing kept on disk), `VelmoraPay`
// defined for every page over the web channel, and the checkout's rules for where pages may lead.
// Loaded by the checkout dialog (see app/CMakeLists.txt for why it lives here).
WebEngineView {
    id: web
    objectName: "checkoutWeb"
    property CheckoutSession session

    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    webChannel: WebChannel {
        id: channel
    }

    Component.onCompleted: {
        const script = WebEngine.script();
        script.name = "velmoraPay";
        script.sourceCode = web.session.bootstrapScript;
        script.injectionPoint = WebEngineScript.DocumentCreation;
        script.worldId = WebEngineScript.MainWorld;
        web.userScripts.insert(script);
        channel.registerObject("velmoraPay", web.session.channel);
        web.url = web.session.url;
    }

    // The page's console goes to the app's debug log only, one short line each.
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {
        if (web.session)
            web.session.consoleLine(message);
    }
    onNavigationRequested: request => {
        if (!web.session || !web.session.loads(request.url, request.isMainFrame === true))
            request.action = WebEngineNavigationRequest.IgnoreRequest;
    }
    // New windows never open here: https links go to the browser, the rest nowhere.
    onNewWindowRequested: request => {
        if (web.session)
            web.session.loads(request.requestedUrl, true);
    }
    Connections {
        target: web.session ? web.session.channel : null
        function onMessage(text: string) {
            web.session.receive(text, web.url);
        }
    }
}
