// The start page's real sky: a date field that starts the program on the sky of that day,
// a button that puts the browser's own date into it, and the link to today's sky. The
// link's address is the page's (page_language.js keeps the address's language in it);
// the field starts the same address with its own day.

// The browser's own date (its time zone's), as the word date= writes it.
export function browserDate(now = new Date()) {
  const pad = (value) => String(value).padStart(2, '0');
  return `${now.getFullYear()}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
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
  // A valid day only: the browser holds back the submit of a field outside min .. max.
  document.getElementById('sky-date').addEventListener('submit', (event) => {
    event.preventDefault();
    location.href = withDay(field.value);
  });
}
