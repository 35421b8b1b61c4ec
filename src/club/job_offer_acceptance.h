#pragma once
// What happens when a human coach takes a job offer.

// The coach moves to the offering club. A coach who holds a club swaps with the offering club's
// coach; when the offering club has no coach, he is hired there alone and his old club takes the
// successor a dismissed coach's club would get. The new squad settles and welcomes him by mail.
void AcceptJobOffer(int coach, int club);
