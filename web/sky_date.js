// The start page's real sky: a date field that starts the program on the sky of that day,
// a button that puts the browser's own date into it, and the link to today's sky. A place
// field adds the word place= (and the page of the place's sky); its button asks the
// browser for the machine's location, only when tapped, and the answer stays in the field:
// nothing leaves the machine but the address the page starts itself with. The
// link's address is the page's (page_language.js keeps the address's language in it);
// the field starts the same address with its own day.

// The browser's own date (its time zone's), as the word date= writes it.
export function browserDate(now = new Date()) {
  const pad = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

// "52.52,13.40" from a latitude and a longitude, the word place= 's value.
export function placeValue(latitude, longitude) {
  return `${latitude.toFixed(2)},${longitude.toFixed(2)}`;
}

// The address with place= (and sky=2) added when the field names a place.
export function withPlace(address, place) {
  const value = place.replace(/\s+/g, '');
  if (!/^-?\d+(\.\d+)?,-?\d+(\.\d+)?$/.test(value)) return address;
  return `${address}&place=${value}&sky=2`;
}

// Fills the field with today's date, lets the button do that again, points the link at
// today and lets the form start the link's address with the field's day.
export function wireSkyDate() {
  const field = document.getElementById('sky-date-day');
  const link = document.getElementById('start-today');
  const today = browserDate();
  const withDay = (day) => link.getAttribute('href').replace(/date=[^&]*/, `date=${day}`);
  field.value = today;
  link.setAttribute('href', withDay(today));
  document.getElementById('sky-date-today').addEventListener('click', () => {
    field.value = browserDate();
  });
  const place = document.getElementById('sky-place');
  const mine = document.getElementById('sky-place-mine');
  if (!navigator.geolocation) mine.hidden = true;
  mine.addEventListener('click', () => {
    navigator.geolocation.getCurrentPosition((where) => {
      place.value = placeValue(where.coords.latitude, where.coords.longitude);
    });
  });
  // A valid day only: the browser holds back the submit of a field outside min .. max.
  document.getElementById('sky-date').addEventListener('submit', (event) => {
    event.preventDefault();
    location.href = withPlace(withDay(field.value), place.value);
  });
}
