// Every text of the page, by name, in each language the program speaks. German is the
// page's own; index.html is written in it, and the page puts the chosen language's texts
// into the elements that name them (data-text="name" for the text, data-label="name" for
// the accessible name).
export const kLanguages = ['de', 'en'];

export const kPageTexts = {
  de: {
    description: 'Umlaufwerk ist eine Simulation der Sonne, ihrer Planeten und des Mondes, ' +
      'die sich unter ihrer gegenseitigen Schwerkraft bewegen, hier im Browser, gesteuert mit ' +
      'der Tastatur oder durch Tippen.',
    startWith: 'Starten mit:',
    startNine: 'neun Planeten',
    startFourteen: 'allen vierzehn Planeten und Kleinplaneten',
    startFour: 'vier Planeten, Zeit-Schritt 2 Stunden',
    startDemo: 'der Vorführung',
    startDemoAsteroids: 'der Vorführung mit fünf Asteroiden',
    startFast: 'neun Planeten, so schnell es geht',
    startComet: 'neun Planeten und dem Halleyschen Kometen',
    orTypeCount: 'Oder unten die Planetenanzahl eingeben.',
    orTapCount: 'Oder auf den Text unten tippen und die Planetenanzahl eingeben.',
    pause: 'Anhalten',
    resume: 'Weiter',
    pauseTitle: 'Pause oder Strg+S hält an; → ein Schritt, jede andere Taste weiter',
    fullScreen: 'Vollbild',
    fullScreenTitle: 'Alt+Enter',
    screenshot: 'Bildschirmfoto (F9)',
    screenshotTitle: 'Taste F9',
    restart: 'Neu starten',
    language: 'Sprache',
    hint: 'Klick wählt · Ziehen dreht · Rad zoomt · Pause/Strg+S: anhalten · ' +
      'F9: Bildschirmfoto · Alt+Enter: Vollbild · Esc beendet',
    touchHint: 'Tippen wählt · Ziehen dreht · zwei Finger zoomen',
    lineInput: 'Eingabe',
    answerNumber: 'Planetenanzahl',
    answerOk: 'OK',
    touchBar: 'Tasten des Programms',
    keyNext: 'nächster',
    keyNextName: 'Nächster Körper (Tab)',
    keyPrevious: 'voriger',
    keyPreviousName: 'Voriger Körper (Umschalt+Tab)',
    keyLonger: 'Schritt',
    keyLongerName: 'Zeit-Schritt länger (+)',
    keyShorter: 'Schritt',
    keyShorterName: 'Zeit-Schritt kürzer (−)',
    keyZoomIn: 'Zoom',
    keyZoomInName: 'Näher heran (<)',
    keyZoomOut: 'Zoom',
    keyZoomOutName: 'Weiter weg (>)',
    keyVectors: 'Vektoren',
    keyVectorsName: 'Vektoranzeige an/aus (V)',
    keyLight: 'Licht',
    keyLightName: 'Lichthorizont an/aus (L)',
    keyOrbits: 'Bahnen',
    keyOrbitsName: 'Bahnlinien an/aus (B)',
    keyCentre: 'Zentrum',
    keyCentreName: 'Zentrierung an/aus (Z)',
    keyRedraw: 'Neubild',
    keyRedrawName: 'Bild Neuaufbau (N)',
    keyArea: 'Fläche',
    keyAreaName: 'Fläche pro Zeit (F)',
    keyAsteroid: 'Asteroid',
    keyAsteroidName: 'Asteroid hinzufügen (A)',
    keyDelete: 'löschen',
    keyDeleteName: 'Planet löschen (Entf)',
    keyDemo: 'Demo',
    keyDemoName: 'Demomodus ein/aus (D)',
    keyKepler: 'Kepler',
    keyKeplerName: 'Keplersche Gesetze: nächste Seite (K)',
    keyRestart: 'Neustart',
    keyRestartName: 'Neu starten mit denselben Wörtern (R)',
    keyPause: 'Pause',
    keyPauseName: 'Anhalten (Pause)',
    keyResume: 'weiter',
    keyResumeName: 'Weiter (Pause)',
    keyStep: '1 Schritt',
    keyStepName: 'Ein Schritt, während angehalten (→)',
    keyEnd: 'Ende',
    keyEndName: 'Programm beenden (Esc)',
    endQuestion: 'Das Programm beenden?',
    endYes: 'Beenden',
    endNo: 'Abbrechen',
    picture: 'Umlaufwerk: links Sonne, Planeten und Mond auf ihren Bahnen, rechts die Tafel ' +
      'mit Datum, gewähltem Objekt und Tastenlegende; ihr Text folgt.',
    pictureDemo: 'Umlaufwerk, Vorführung: Sonne, Planeten, Mond und Asteroiden auf ihren ' +
      'Bahnen im ganzen Bild, oben links das Datum.',
    panelCopy: 'Text der Tafel',
    panelNews: 'Ansagen der Tafel',
  },
  en: {
    description: 'Umlaufwerk is a simulation of the Sun, its planets and the Moon moving ' +
      'under their mutual gravity, run here in your browser and driven by the keyboard or by ' +
      'touch.',
    startWith: 'Start with:',
    startNine: 'nine planets',
    startFourteen: 'all fourteen planets and minor planets',
    startFour: 'four planets, time step 2 hours',
    startDemo: 'the demo',
    startDemoAsteroids: 'the demo with five asteroids',
    startFast: 'nine planets, as fast as it goes',
    startComet: 'nine planets and Halley\'s comet',
    orTypeCount: 'Or type the number of planets below.',
    orTapCount: 'Or tap the text below and enter the number of planets.',
    pause: 'Pause',
    resume: 'Go on',
    pauseTitle: 'Pause or Ctrl+S pauses; → one step, any other key goes on',
    fullScreen: 'Full screen',
    fullScreenTitle: 'Alt+Enter',
    screenshot: 'Screenshot (F9)',
    screenshotTitle: 'Key F9',
    restart: 'Start again',
    language: 'Language',
    hint: 'Click selects · drag turns · wheel zooms · Pause/Ctrl+S: pause · ' +
      'F9: screenshot · Alt+Enter: full screen · Esc ends',
    touchHint: 'Tap selects · drag turns · two fingers zoom',
    lineInput: 'Input',
    answerNumber: 'Number of planets',
    answerOk: 'OK',
    touchBar: 'The program\'s keys',
    keyNext: 'next',
    keyNextName: 'Next body (Tab)',
    keyPrevious: 'previous',
    keyPreviousName: 'Previous body (Shift+Tab)',
    keyLonger: 'step',
    keyLongerName: 'Longer time step (+)',
    keyShorter: 'step',
    keyShorterName: 'Shorter time step (−)',
    keyZoomIn: 'zoom',
    keyZoomInName: 'Zoom in (<)',
    keyZoomOut: 'zoom',
    keyZoomOutName: 'Zoom out (>)',
    keyVectors: 'vectors',
    keyVectorsName: 'Vectors on/off (V)',
    keyLight: 'light',
    keyLightName: 'Light horizon on/off (L)',
    keyOrbits: 'orbits',
    keyOrbitsName: 'Orbit lines on/off (B)',
    keyCentre: 'centre',
    keyCentreName: 'Centring on/off (Z)',
    keyRedraw: 'redraw',
    keyRedrawName: 'Redraw the picture (N)',
    keyArea: 'area',
    keyAreaName: 'Area per time (F)',
    keyAsteroid: 'asteroid',
    keyAsteroidName: 'Add an asteroid (A)',
    keyDelete: 'delete',
    keyDeleteName: 'Delete body (Del)',
    keyDemo: 'demo',
    keyDemoName: 'Demo mode on/off (D)',
    keyKepler: 'Kepler',
    keyKeplerName: 'Kepler\'s laws: next page (K)',
    keyRestart: 'restart',
    keyRestartName: 'Start again with the same words (R)',
    keyPause: 'pause',
    keyPauseName: 'Pause (Pause)',
    keyResume: 'go on',
    keyResumeName: 'Go on (Pause)',
    keyStep: '1 step',
    keyStepName: 'One step while paused (→)',
    keyEnd: 'end',
    keyEndName: 'End the program (Esc)',
    endQuestion: 'End the program?',
    endYes: 'End',
    endNo: 'Cancel',
    picture: 'Umlaufwerk: on the left the Sun, planets and Moon in their orbits, on the right ' +
      'the panel with the date, the selected body and the key legend; its text follows.',
    pictureDemo: 'Umlaufwerk, demo: the Sun, planets, Moon and asteroids in their orbits ' +
      'filling the picture, the date at the top left.',
    panelCopy: 'Panel text',
    panelNews: 'Panel announcements',
  },
};

// Puts the language's texts into the page: each element's text or accessible name that
// names a text, the page's language, and the texts of this module for the rest.
export function applyPageTexts(language) {
  const texts = kPageTexts[language];
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-text]')) {
    element.textContent = texts[element.dataset.text];
  }
  for (const element of document.querySelectorAll('[data-label]')) {
    element.setAttribute('aria-label', texts[element.dataset.label]);
  }
  for (const element of document.querySelectorAll('[data-title]')) {
    element.title = texts[element.dataset.title];
  }
  return texts;
}
