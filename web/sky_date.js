// The start page's real sky: a date field that starts the program on the sky of that day,
// a button that puts the browser's own date into it, one that starts the sky of this very
// moment (date=now, the machine's time in UTC), and the link to today's sky. The
// link's address is the page's (page_language.js keeps the address's language in it);
// the field starts the same address with its own day.
//
// A place field beside them adds the word place= and the page of the place's sky (sky=2)
// to either start; the program itself says whether it understands the place, before the
// page starts with it. Its button asks the browser for the device's location, only when
// tapped, and writes it into the field: the location stays on the device, in the field
// and then in the page's own address.

// The browser's own date (its time zone's), as the word date= writes it.
export function browserDate(now = new Date()) {
  const pad = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

// A degree value to a hundredth (about a kilometre: the sky does not change within it),
// never "-0.00".
function hundredths(degrees) {
  const text = degrees.toFixed(2);
  return text === '-0.00' ? '0.00' : text;
}

// The place field's value for a position: "52.52,13.40".
export function placeValue(latitude, longitude) {
  return `${hundredths(latitude)},${hundredths(longitude)}`;
}

// The word of the place field's value, blanks dropped; '' for an empty field.
export function placeWord(value) {
  const place = value.replace(/\s+/g, '');
  return place === '' ? '' : `place=${place}`;
}

// What the browser's refusal to give the location is called in the page's texts, by the
// GeolocationPositionError's code.
const kLocationErrors = { 1: 'placeRefused', 2: 'placeUnavailable', 3: 'placeTimeout' };
// Long enough for a permission question answered and a first fix indoors.
const kLocationTimeoutMs = 20000;

// Fills the field with today's date, lets the button do that again, points the link at
// today and lets the form start the link's address with the field's day, and the place
// field's place. words: the address's words (a place= among them fills the place field);
// texts: the page's texts; say(name): a notice of them; understood(word): whether the
// program understands the word (true, false, or null when it cannot be asked).
export function wireSkyDate({ words = [], texts = {}, say = () => {}, understood = () => null }) {
  const field = document.getElementById('sky-date-day');
  const link = document.getElementById('start-today');
  const place = document.getElementById('sky-place');
  const today = browserDate();
  const withDay = (day) => link.getAttribute('href').replace(/date=[^&]*/, `date=${day}`);
  field.value = today;
  link.setAttribute('href', withDay(today));
  const given = words.filter((word) => word.startsWith('place=')).pop();
  if (given !== undefined) place.value = given.slice('place='.length);

  // The address of the day with the field's place, or null when the program would not
  // understand the place: the field says so, where the eye and the focus are.
  const startOf = (day) => {
    const word = placeWord(place.value);
    if (word === '') return withDay(day);
    if (understood(word) === false) {
      place.setCustomValidity(texts.placeWrong);
      place.reportValidity();
      return null;
    }
    const value = encodeURIComponent(word.slice('place='.length)).replace(/%2C/gi, ',');
    return `${withDay(day)}&place=${value}&sky=2`;
  };
  const start = (day) => {
    const address = startOf(day);
    if (address !== null) location.href = address;
  };
  place.addEventListener('input', () => place.setCustomValidity(''));

  document.getElementById('sky-date-today').addEventListener('click', () => {
    field.value = browserDate();
  });
  document.getElementById('sky-date-now').addEventListener('click', () => start('now'));
  // A valid day only: the browser holds back the submit of a field outside min .. max.
  document.getElementById('sky-date').addEventListener('submit', (event) => {
    event.preventDefault();
    start(field.value);
  });

  // The location only on a tap, and once at a time; a page that is not https gets none.
  let asking = false;
  document.getElementById('sky-place-mine').addEventListener('click', () => {
    if (asking) return;
    if (!window.isSecureContext || !navigator.geolocation) {
      say('placeNoLocation');
      return;
    }
    asking = true;
    navigator.geolocation.getCurrentPosition((where) => {
      asking = false;
      place.value = placeValue(where.coords.latitude, where.coords.longitude);
      place.setCustomValidity('');
    }, (error) => {
      asking = false;
      say(kLocationErrors[error.code] ?? 'placeUnavailable');
    }, { timeout: kLocationTimeoutMs, maximumAge: 10 * 60 * 1000 });
  });
}
