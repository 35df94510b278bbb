"""Reads an iCalendar file with the icalendar module and prints what a calendar program would
take from it, one line per event, for the export tests to compare.

Exit status 3 when the module is missing, so that the tests can skip."""
import sys

try:
    from icalendar import Calendar
except ImportError:
    sys.exit(3)

with open(sys.argv[1], "rb") as f:
    calendar = Calendar.from_ical(f.read())

print("calendar", calendar.get("X-WR-CALNAME", ""), calendar["VERSION"], calendar["PRODID"])
for component in calendar.walk():
    for error in getattr(component, "errors", []):
        print("error", component.name, error)
for event in calendar.walk("VEVENT"):
    print(
        "|".join(
            [
                str(event["UID"]),
                event.decoded("DTSTAMP").isoformat(),
                event.decoded("DTSTART").isoformat(),
                str(event.decoded("DURATION")),
                str(event["SUMMARY"]),
                str(event.get("LOCATION", "")),
                str(event.get("STATUS", "")),
                str(event["DESCRIPTION"]),
            ]
        )
    )
