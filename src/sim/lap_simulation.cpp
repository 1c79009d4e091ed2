// The lap simulation and the calculation driver (see lap_simulation.h).
#include "sim/lap_simulation.h"

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>

#include "core/shipped_data.h"
#include "core/text_number.h"
#include "platform/system_ports.h"
#include "sim/atmosphere.h"
#include "sim/bank_trig.h"
#include "sim/input_checks.h"
#include "sim/torque_curve.h"
#include "sim/vehicle_model.h"

namespace ovw {

const char* const kRunErrorTitle =
    "                    Error Encountered:  Continue Calculations?                     ";
const char* const kTableFullTitle = "Look For 'Fastest' Gear Ratio";
const char* const kCalculationStoppedTitle = "Calculation Stopped";
const char* const kCannotHoldSpeedText =
    "The car cannot hold speed through the turn with these specs: its apex speed would fall below 1 MPH.\r\r"
    "Check the power curve (its lowest RPM against the engine RPM in the turn), the gear ratios, the tire "
    "traction and the track specs.";
const char* const kCannotFinishText =
    "The car cannot reach the next turn with these specs: after 10000 seconds it has still not covered the half "
    "lap.\r\rCheck the power curve, the gear ratios, the tire traction and the track specs.";

const char* const kNoLapTimeText =
    "The car did not drive a lap with these specs: the calculated lap time is not a time above 0 seconds.\r\r"
    "Check the track specs (length, infield width and banking), the weights, the aerodynamic specs and the tire "
    "traction.";

namespace {

// Two carriage returns: the blank line of the program's messages.
constexpr const char* kBlankLine = "\r\r";

constexpr double kTimeStep = 0.05;              // s
constexpr double kDefaultReportInterval = 0.5;  // s, when the "Show Data" item cannot be read
constexpr int kMaxSteps = 200000;               // 10000 s of driving for one half lap
constexpr int kGear = 1;
constexpr int kLastRunRow = kRunRowLimit - 1;      // 99
constexpr int kLastTableRow = kLapResultRows - 1;  // 207

// A value the run can keep: finite and within single precision, like the table it goes into.
inline bool Usable(double x) { return std::fabs(x) <= FLT_MAX; }

// IntFloor, inlined for the step loop: the whole number at or below, held within int (NaN is 0).
inline int FloorToInt(double value) {
  if (!(value > static_cast<double>(INT_MIN) && value < static_cast<double>(INT_MAX))) {
    if (std::isnan(value)) return 0;
    return value > 0 ? INT_MAX : INT_MIN;
  }
  // Inside int's range truncation toward zero is one instruction; a negative fraction steps down.
  const int whole = static_cast<int>(value);
  return whole > value ? whole - 1 : whole;
}

// The car's state, which the step loop changes.
struct Dynamics {
  double timeS = 0;       // since the apex
  double distanceFt = 0;  // from the apex
  double speedMph = 0;
  double accelG = 0;  // along the track, after every limit
  double engineRpm = 0;
  double wheelRpm = 0;          // the engine speed the driven wheels ask for
  double clutchRatio = 1;       // wheel RPM / engine RPM while the clutch slips, else 1
  double engineAccelG = 0;      // what the engine alone would give, before roll-on and lift
  double throttleFraction = 0;  // of the roll-on or the lift
  double throttlePct = 0;
  double liftFraction = 1;   // 1 flat out, down to 0 lifting toward the brake point
  double brakingAccelG = 0;  // negative
  double radiusFt = -1;      // of the track under the car; -1 on the straight
  double normalLoad = 1;     // normal load factor N
  double lateralG = 0;
  double aeroShare = 0;       // aero load share DF
  double gripReserve = 0;     // of the traction limit
  double previousAccelG = 0;  // of the step before, for the blend along the turn
  double previousDistanceFt = 0;
  double lastReportTimeS = 0;  // of the last interval row
};
// Every member, for the checks that keep the numbers finite.
constexpr double Dynamics::*kDynamicsMembers[] = {&Dynamics::timeS,
                                                  &Dynamics::distanceFt,
                                                  &Dynamics::speedMph,
                                                  &Dynamics::accelG,
                                                  &Dynamics::engineRpm,
                                                  &Dynamics::wheelRpm,
                                                  &Dynamics::clutchRatio,
                                                  &Dynamics::engineAccelG,
                                                  &Dynamics::throttleFraction,
                                                  &Dynamics::throttlePct,
                                                  &Dynamics::liftFraction,
                                                  &Dynamics::brakingAccelG,
                                                  &Dynamics::radiusFt,
                                                  &Dynamics::normalLoad,
                                                  &Dynamics::lateralG,
                                                  &Dynamics::aeroShare,
                                                  &Dynamics::gripReserve,
                                                  &Dynamics::previousAccelG,
                                                  &Dynamics::previousDistanceFt,
                                                  &Dynamics::lastReportTimeS};

enum class Flow {
  kNext,            // go on with the next statement
  kRestartHalfLap,  // the car could not hold the apex speed: start the half lap again, slower
  kRestartRun,      // the table overflowed and a longer interval was chosen: start the run again
  kFinished,        // the half lap is complete (or the car stopped): run end
  kCancelled,       // Cancel during a search: run end with LastResultRow -1
  kAbandoned,       // No after a run-time error, or a car that cannot drive the lap
};

class LapRun {
 public:
  // airAndCurveReady: the calculation driver has just computed the air and the torque curve
  // into the context's SimState from the same specs, so the run does not read them again.
  LapRun(LapContext& ctx, bool airAndCurveReady)
      : ctx_(ctx),
        specs_(ctx.specs),
        lap_(ctx.lap),
        results_(ctx.lap.results),
        search_(ctx.lap.search),
        airAndCurveReady_(airAndCurveReady) {}

  int Run();

 private:
  bool Automatic() const { return ctx_.startMode == StartMode::kEngineAutomatic; }

  Flow RunOnce();
  Flow RunStart();
  void HalfLapStart();
  Flow StepLoop();
  // The steps of one time step, in order. Each returns kNext to go on.
  Flow Integrate();
  Flow ReportProgress();
  Flow CoupleDrivetrain();
  Flow EngineAcceleration();
  Flow LimitBySection();
  Flow SetThrottle();
  Flow WriteApexRow();
  Flow FillCurrentRow();
  Flow FinishAtNextApex();
  Flow LiftAndBrake();
  Flow EndWhereStopped();
  Flow WriteIntervalRow();
  // The limits of the section: the traction limit, and in a turn the grip and rollover limits
  // blended along the turn points.
  void LimitAcceleration();
  // On the straight: lift toward and brake at the brake point; in the turn entry: on the
  // braking envelope.
  Flow LiftOrBrakeForTurn();
  void RunEnd();

  void FillBuffer();
  // The banking's load factors at the car's radius into the dynamics and the row's last two cells.
  void ApplyLoadFactors();
  int TurnCode() const { return d_.distanceFt < dt_ ? -1 : d_.distanceFt < dn_ ? 0 : 1; }
  void WriteResultsRow();
  void InterpolateRow(int column, double target);
  Flow EventRow(int column, double target);
  // Whether a time (s) lies before the time the last written row shows.
  bool BeforeLastWrittenTime(double seconds) const;
  void ReportSkip();
  Flow AfterWrite() const {
    return lap_.tableOverflowState == kOverflowRestart ? Flow::kRestartRun : Flow::kNext;
  }
  int EntryPoint(double s) const;
  // The effective banking at a radius with its sine and cosine, worked out again only when the
  // banking changes (mostly from one turn point to the next).
  const BankTrig& BankAt(double radiusFt) {
    const double theta = EffectiveBank(vc_, vc_.bank, radiusFt);
    if (!(theta == bank_.theta)) bank_ = BankTrigOf(theta);
    return bank_;
  }
  // BankAt for the radius of turn point i, from the turn's table of bankings.
  const BankTrig& BankAtPoint(int i) {
    if (i < 1 || i > banks_->n) return BankAt(turn_->r[i]);
    const BankTrig& at = banks_->at[i];
    if (!(at.theta == bank_.theta)) bank_ = at;
    return bank_;
  }
  int ExitPoint(double s);
  // Value between points i - 1 and i of a turn or envelope array.
  template <size_t N>
  static double Lerp(const std::array<float, N>& values, int i, double f) {
    return values[i - 1] + (values[i] - values[i - 1]) * f;
  }

  // Run-time errors. GuardOf checks the members a stage changes and, only when one is not
  // finite, looks at everything. x - x is 0 for every finite x and NaN for an infinity or a NaN,
  // so one comparison of the sum answers for all of them without a branch each.
  template <typename... Members>
  bool GuardOf(int stage, Members... members) {
    if (((d_.*members - d_.*members) + ...) == 0) return true;
    return Guard(stage);
  }
  bool Guard(int stage);
  bool GuardValue(double& value, double fallback, int stage);
  bool GuardArray(float* values, int count, int stage);
  bool RaiseError(int stage);
  Flow Abandon(const char* text);

  LapContext& ctx_;
  SpecStore& specs_;
  LapState& lap_;
  LapResults& results_;
  SearchFlags& search_;

  bool airAndCurveReady_ = false;
  const TorqueCurve* curve_ = nullptr;
  TorqueCurveSampler torque_;
  BankTrig bank_{};
  VehicleConstants vc_;
  TrackValues track_;
  const TurnModel* turn_ = nullptr;
  const CorneringEnvelope* env_ = nullptr;
  const TurnBanks* banks_ = nullptr;
  double halfLap_ = 0, dt_ = 0, dn_ = 0, transition_ = 0;
  double topSpeed_ = 0, apexSpeed_ = 0, apexRpm_ = 0, startRpm_ = 0, brakingGrip_ = 0;
  double highestRpm_ = 0, interval_ = kDefaultReportInterval;
  int mid_ = 1;

  Dynamics d_, snapshot_;
  bool locked_ = true, braking_ = false, firstStep_ = true;
  // Where the exit-half point search goes on, and the distance it last looked for.
  int exitSearchIndex_ = 0;
  double exitSearchFromFt_ = 0;
  double lastWrittenTimeS_ = 0;  // the time the last written row was written from
  int searchStart_ = 0, rowIndex_ = 0, lastWritten_ = 0, progressCounter_ = 0, steps_ = 0;
  char accelMark_ = 'N', cornerMark_ = ' ';
  std::array<double, kLapResultColumns> previous_{}, current_{}, row0_{};
  std::array<bool, 32> passedStages_{};
};

int LapRun::Run() {
  std::feclearexcept(FE_ALL_EXCEPT);
  lap_.stopReason.clear();
  Flow f;
  do {
    f = RunOnce();
  } while (f == Flow::kRestartRun);
  if (f == Flow::kFinished) {
    // A lap is twice the half lap's last row; a car that "finishes" in no time (an impossible
    // track or car) has driven nothing a racer could use.
    const int last = results_.lastResultRow == 0 ? rowIndex_ - 1 : results_.lastResultRow;
    const double lapTime = last >= 0 ? 2 * results_.ShownValue(last, kColTime) : 0;
    if (!(lapTime > 0) || !Usable(lapTime)) f = Abandon(kNoLapTimeText);
  }
  if (f == Flow::kAbandoned) {
    results_.lastResultRow = -1;
    return -1;
  }
  RunEnd();
  return results_.lastResultRow;
}

Flow LapRun::RunOnce() {
  Flow f = RunStart();
  if (f != Flow::kNext) return f;
  for (;;) {
    HalfLapStart();
    if (!Guard(kStageHalfLap)) return Flow::kAbandoned;
    f = StepLoop();
    if (f != Flow::kRestartHalfLap) return f;
  }
}

Flow LapRun::RunStart() {
  if (lap_.tableOverflowState == kOverflowRestart) {
    // One item down the "Show Data" list is the next longer interval.
    const int index = specs_.PickIndex(kDataOutput);
    const int items = static_cast<int>(lap_.reportIntervals.size());
    const int next = (items > 0 ? std::min(index, items) : index) - 1;
    specs_.SetText(kDataOutput, FormatNumber(next, "#0"));
    lap_.tableOverflowState = kOverflowRestarted;
  }
  results_.Clear();
  previous_.fill(0);
  current_.fill(0);
  progressCounter_ = 0;

  SimState& sim = ctx_.sim;
  // A restart with a longer report interval changes no spec the air or the curve reads.
  if (!airAndCurveReady_) {
    sim.air = ComputeAirConditions(specs_);
    bool tableChanged = false;
    sim.torqueCurve =
        sim.torqueCurveCache.Build(specs_.powerCurve, sim.air.powerCorrectionFactor, tableChanged);
    airAndCurveReady_ = true;
  }
  curve_ = &sim.torqueCurve;
  torque_ = TorqueCurveSampler(*curve_);
  vc_ = ComputeVehicleConstants(specs_, sim.air, &lap_.envelope.balanceG);
  track_ = ComputeTrackValues(specs_.Value(kTrackLength), specs_.Value(kTrackInfieldWidth),
                              specs_.Value(kTrackBanking));
  halfLap_ = track_.halfLap;
  transition_ = TransitionDistance(vc_.brakeFactor, track_.straightEstimate, halfLap_);
  if (!GuardValue(halfLap_, 0, kStageSetUp) || !GuardValue(transition_, 0, kStageSetUp) ||
      !GuardValue(track_.rref, 0, kStageSetUp) || !GuardValue(track_.x0, 0, kStageSetUp) ||
      !GuardValue(track_.yc, 0, kStageSetUp))
    return Flow::kAbandoned;
  highestRpm_ = curve_->HighestEnteredRpm();

  ctx_.progress.Update(0, 0, search_.pass);

  const bool turnRebuilt = lap_.turn.Update(track_);
  if (turnRebuilt) {
    TurnModel& model = lap_.turn.model;
    if (!GuardArray(model.s.data() + 1, model.n, kStageTurnModel) ||
        !GuardArray(model.r.data() + 1, model.n, kStageTurnModel))
      return Flow::kAbandoned;
  }
  turn_ = &lap_.turn.model;
  mid_ = std::max(1, turn_->Mid());
  dt_ = turn_->EntryToApex();
  dn_ = halfLap_ - dt_;
  progressCounter_ = 10;

  topSpeed_ = lap_.envelope.topSpeed.Get(vc_, *curve_, track_.rref);
  if (!GuardValue(topSpeed_, 0, kStageTopSpeed)) return Flow::kAbandoned;

  const EnvelopeInputs inputs = EnvelopeInputsOf(vc_, topSpeed_, halfLap_, transition_);
  if (lap_.envelope.Update(vc_, *turn_, turnRebuilt, inputs)) {
    CorneringEnvelope& e = lap_.envelope.envelope;
    const int count = std::min(mid_, kTurnPointCount);
    if (!GuardArray(e.speed.data() + 1, count, kStageEnvelope) ||
        !GuardArray(e.brakingG.data() + 1, count, kStageEnvelope) ||
        !GuardArray(e.lateralG.data() + 1, count, kStageEnvelope) ||
        !GuardArray(e.loadFactor.data() + 1, count, kStageEnvelope))
      return Flow::kAbandoned;
  }
  env_ = &lap_.envelope.envelope;
  banks_ = &lap_.envelope.banks;
  vc_.balanceG = env_->balanceG;

  apexSpeed_ = env_->apexSpeed;
  brakingGrip_ = vc_.brakingGrip * std::min(1.0, 1.5 * env_->brakingFactor);
  lap_.apexRestarts = 0;
  if (!(apexSpeed_ >= 1)) return Abandon(kCannotHoldSpeedText);
  const LoadFactorSet lf =
      LoadFactors(BankAt(turn_->r[mid_]), vc_.liftFactor, turn_->r[mid_], apexSpeed_, vc_.weight);
  d_ = Dynamics{};
  d_.normalLoad = lf.normal;
  d_.lateralG = lf.lateral;
  d_.aeroShare = lf.aero;
  apexRpm_ = apexSpeed_ * vc_.rpmPerMph;
  startRpm_ = apexRpm_;
  if (!GuardValue(apexRpm_, 0, kStageApex) || !GuardValue(startRpm_, 0, kStageApex) ||
      !GuardValue(brakingGrip_, 0, kStageApex))
    return Flow::kAbandoned;
  searchStart_ = 0;
  interval_ = ReportInterval(ctx_);
  return Flow::kNext;
}

void LapRun::HalfLapStart() {
  exitSearchIndex_ = mid_;
  exitSearchFromFt_ = -HUGE_VAL;
  rowIndex_ = 0;
  lastWritten_ = 0;
  lastWrittenTimeS_ = std::nan("");  // nothing written yet: read the row itself
  lap_.runApexSpeed = apexSpeed_;
  results_.lastResultRow = 0;
  if (!(startRpm_ < highestRpm_ - 50)) startRpm_ = highestRpm_ - 50;
  d_.engineRpm = startRpm_;
  d_.speedMph = apexSpeed_;
  d_.distanceFt = 0;
  d_.timeS = 0;
  d_.accelG = 0;
  d_.liftFraction = 1;
  d_.throttleFraction = 0;
  d_.throttlePct = 0;
  d_.radiusFt = turn_->r[mid_];
  braking_ = false;
  locked_ = true;
  d_.clutchRatio = apexRpm_ / d_.engineRpm;
  accelMark_ = 'N';
  cornerMark_ = ' ';
  firstStep_ = true;
  steps_ = 0;
}

Flow LapRun::StepLoop() {
  for (;;) {
    snapshot_ = d_;
    Flow f;
    // The first time step stands at the apex: it neither moves the car nor reports progress,
    // and it writes row 0.
    if ((f = Integrate()) != Flow::kNext || (f = ReportProgress()) != Flow::kNext ||
        (f = CoupleDrivetrain()) != Flow::kNext || (f = EngineAcceleration()) != Flow::kNext ||
        (f = LimitBySection()) != Flow::kNext || (f = SetThrottle()) != Flow::kNext ||
        (f = WriteApexRow()) != Flow::kNext || (f = FillCurrentRow()) != Flow::kNext ||
        (f = FinishAtNextApex()) != Flow::kNext || (f = LiftAndBrake()) != Flow::kNext ||
        (f = EndWhereStopped()) != Flow::kNext || (f = WriteIntervalRow()) != Flow::kNext)
      return f;
    for (int c = 1; c < kLapResultColumns; ++c) previous_[c] = current_[c];
    firstStep_ = false;
  }
}

// The car moves one time step at the acceleration of the step before.
Flow LapRun::Integrate() {
  if (firstStep_) return Flow::kNext;
  d_.timeS = d_.timeS + kTimeStep;
  d_.distanceFt =
      d_.distanceFt + d_.speedMph * 1.47 * kTimeStep + 0.5 * d_.accelG * 32.2 * kTimeStep * kTimeStep;
  d_.speedMph = d_.speedMph + d_.accelG * 32.2 / 1.47 * kTimeStep;
  if (!GuardOf(kStageIntegrate, &Dynamics::timeS, &Dynamics::distanceFt, &Dynamics::speedMph))
    return Flow::kAbandoned;
  return Flow::kNext;
}

// The progress window every 5 % of the half lap, and Cancel during a search.
Flow LapRun::ReportProgress() {
  if (firstStep_) return Flow::kNext;
  const int percent = FloorToInt(100 * d_.distanceFt / halfLap_);
  if (percent > 5 * progressCounter_ && percent < 5 * (progressCounter_ + 1)) {
    ctx_.progress.Update(progressCounter_ * 0.05, FloorToInt(d_.distanceFt + 0.5), search_.pass);
    if (search_.Running() && ctx_.progress.Cancelled()) search_.cancel = true;
    if (search_.Running() && search_.cancel) {
      results_.lastResultRow = -1;
      return Flow::kCancelled;
    }
    ++progressCounter_;
  }
  if (++steps_ > kMaxSteps) return Abandon(kCannotFinishText);
  return Flow::kNext;
}

// The clutch slips while the wheels turn the engine slower than it runs.
Flow LapRun::CoupleDrivetrain() {
  d_.wheelRpm = d_.speedMph / vc_.mphPerRpm;
  if (d_.wheelRpm < d_.engineRpm) {
    d_.clutchRatio = d_.wheelRpm / d_.engineRpm;
    locked_ = false;
  } else {
    locked_ = true;
    d_.engineRpm = d_.wheelRpm;
    d_.clutchRatio = 1;
  }
  if (!GuardOf(kStageDrivetrain, &Dynamics::wheelRpm, &Dynamics::clutchRatio, &Dynamics::engineRpm))
    return Flow::kAbandoned;
  return Flow::kNext;
}

// While braking the car follows the braking deceleration alone; roll-on and lift-off shape only
// the engine's pull.
Flow LapRun::EngineAcceleration() {
  if (braking_) {
    d_.engineRpm = d_.wheelRpm;
    d_.accelG = d_.brakingAccelG;
    d_.engineAccelG = d_.accelG;
  } else {
    const double ton = vc_.rollOnTime;
    double rpm = d_.engineRpm;
    const double torque = torque_.Torque(rpm, 1, true);
    d_.engineRpm = rpm;
    if (locked_) d_.engineRpm = d_.wheelRpm / d_.clutchRatio;
    locked_ = !(d_.clutchRatio < 0.9);
    const double resistance = ResistanceTorque(vc_, d_.speedMph, d_.radiusFt);
    d_.accelG = AccelerationFromTorque(vc_, torque, 1, resistance, locked_);
    // The unlimited acceleration is the engine's, before the throttle is rolled on or lifted.
    d_.engineAccelG = d_.accelG;
    if (d_.timeS < ton) {
      d_.throttleFraction = d_.timeS / ton;
      d_.accelG = d_.accelG * d_.throttleFraction;
    }
    if (d_.liftFraction < 1) {
      d_.throttleFraction = d_.liftFraction;
      d_.accelG = d_.accelG * d_.liftFraction;
    }
    if (firstStep_ && d_.engineAccelG < 0) {
      // The engine cannot hold the apex speed: try the half lap again 0.5 % slower.
      if (!(apexSpeed_ * 0.995 >= 1)) return Abandon(kCannotHoldSpeedText);
      apexSpeed_ *= 0.995;
      apexRpm_ *= 0.995;
      startRpm_ *= 0.995;
      ++lap_.apexRestarts;
      return Flow::kRestartHalfLap;
    }
  }
  if (!GuardOf(kStageAcceleration, &Dynamics::accelG, &Dynamics::engineAccelG, &Dynamics::engineRpm,
               &Dynamics::throttleFraction))
    return Flow::kAbandoned;
  return Flow::kNext;
}

// The traction, grip and rollover limits of the section the car is in.
Flow LapRun::LimitBySection() {
  if (braking_) return Flow::kNext;
  LimitAcceleration();
  if (!GuardOf(kStageSection, &Dynamics::accelG, &Dynamics::radiusFt, &Dynamics::normalLoad,
               &Dynamics::lateralG, &Dynamics::aeroShare, &Dynamics::gripReserve))
    return Flow::kAbandoned;
  return Flow::kNext;
}

Flow LapRun::SetThrottle() {
  const double ton = vc_.rollOnTime;
  d_.previousAccelG = d_.accelG;
  d_.previousDistanceFt = d_.distanceFt;
  double pct;
  if (d_.timeS < ton || d_.liftFraction < 1) {
    pct = d_.throttleFraction * 100;
  } else if (d_.accelG == 0 || d_.engineAccelG == 0) {
    pct = 0;
  } else {
    pct = d_.accelG / d_.engineAccelG * 100;
  }
  if (pct > 100) pct = 100;
  d_.throttlePct = pct;
  if (!GuardOf(kStageThrottle, &Dynamics::throttlePct)) return Flow::kAbandoned;
  return Flow::kNext;
}

// Row 0 at the apex, on the first time step.
Flow LapRun::WriteApexRow() {
  if (!firstStep_) return Flow::kNext;
  FillBuffer();
  ApplyLoadFactors();
  if (!Guard(kStageFirstRow)) return Flow::kAbandoned;
  WriteResultsRow();
  if (AfterWrite() == Flow::kRestartRun) return Flow::kRestartRun;
  row0_ = current_;
  previous_ = current_;
  return Flow::kNext;
}

void LapRun::ApplyLoadFactors() {
  const LoadFactorSet lf =
      LoadFactors(BankAt(d_.radiusFt), vc_.liftFactor, d_.radiusFt, d_.speedMph, vc_.weight);
  d_.normalLoad = lf.normal;
  d_.lateralG = lf.lateral;
  d_.aeroShare = lf.aero;
  current_[kColDownForce] = d_.normalLoad;
  current_[kColCornerGs] = d_.lateralG;
}

// The current row's numbers, with the load factors where the car is on a radius.
Flow LapRun::FillCurrentRow() {
  FillBuffer();
  // On the straight the last load factors stand.
  if (d_.radiusFt > 0) {
    ApplyLoadFactors();
  } else {
    current_[kColDownForce] = d_.normalLoad;
    current_[kColCornerGs] = d_.lateralG;
  }
  if (!GuardOf(kStageBuffer, &Dynamics::normalLoad, &Dynamics::lateralG, &Dynamics::aeroShare))
    return Flow::kAbandoned;
  return Flow::kNext;
}

// At the apex of the next turn the final row repeats the apex of row 0.
Flow LapRun::FinishAtNextApex() {
  if (!(d_.distanceFt >= halfLap_)) return Flow::kNext;
  InterpolateRow(kColFeet, halfLap_);
  current_[kColMph] = row0_[kColMph];
  current_[kColAccel] = 0;
  current_[kColThrottle] = -1;
  current_[kColRpm] = row0_[kColRpm];
  current_[kColTurn] = 1;
  current_[kColRadius] = row0_[kColRadius];
  current_[kColDownForce] = row0_[kColDownForce];
  current_[kColCornerGs] = row0_[kColCornerGs];
  const char apexMark = results_.CornerMark(0);
  cornerMark_ = apexMark == 'S' || apexMark == 'R' ? apexMark : ' ';
  if (!Guard(kStageEnd)) return Flow::kAbandoned;
  WriteResultsRow();
  return AfterWrite() == Flow::kRestartRun ? Flow::kRestartRun : Flow::kFinished;
}

Flow LapRun::LiftAndBrake() {
  const Flow f = LiftOrBrakeForTurn();
  if (f != Flow::kNext) return f;
  if (!GuardOf(kStageBraking, &Dynamics::speedMph, &Dynamics::accelG, &Dynamics::brakingAccelG,
               &Dynamics::liftFraction, &Dynamics::radiusFt, &Dynamics::normalLoad, &Dynamics::lateralG))
    return Flow::kAbandoned;
  return Flow::kNext;
}

// A car that has stopped ends the table where its speed reached 0.
Flow LapRun::EndWhereStopped() {
  if (!(d_.speedMph <= -0.05)) return Flow::kNext;
  InterpolateRow(kColMph, 0);
  if (!Guard(kStageStopped)) return Flow::kAbandoned;
  WriteResultsRow();
  return AfterWrite() == Flow::kRestartRun ? Flow::kRestartRun : Flow::kFinished;
}

// A row at every report interval.
Flow LapRun::WriteIntervalRow() {
  const double next = d_.lastReportTimeS + interval_;
  if (d_.timeS < next) return Flow::kNext;
  d_.lastReportTimeS = next;
  if (EventRow(kColTime, next) == Flow::kRestartRun) return Flow::kRestartRun;
  if (!Guard(kStageReport)) return Flow::kAbandoned;
  return Flow::kNext;
}

void LapRun::LimitAcceleration() {
  const TurnModel& tm = *turn_;
  const double W = vc_.weight;
  const double s = d_.distanceFt;
  accelMark_ = 'N';
  cornerMark_ = ' ';
  if (dt_ < s && s < dn_) {
    d_.radiusFt = -1;
    const LoadFactorSet lf = LoadFactors(BankAt(-1), vc_.liftFactor, -1, d_.speedMph, W);
    d_.normalLoad = lf.normal;
    d_.lateralG = lf.lateral;
    d_.aeroShare = lf.aero;
    const TractionResult tl =
        TractionLimit(vc_, d_.normalLoad, d_.lateralG, d_.aeroShare, d_.accelG, d_.speedMph);
    d_.gripReserve = tl.reserve;
    if (d_.accelG > tl.limit) {
      d_.accelG = tl.limit;
      if (vc_.accelFactor2 > 0.8) accelMark_ = 'S';
    }
    return;
  }
  const bool exitHalf = s <= dt_;
  int i;
  if (exitHalf) {
    i = ExitPoint(s);
  } else {
    i = EntryPoint(s);
  }
  const TractionResult tl =
      TractionLimit(vc_, d_.normalLoad, d_.lateralG, d_.aeroShare, d_.accelG, d_.speedMph);
  d_.gripReserve = tl.reserve;
  if (d_.accelG > tl.limit) {
    d_.accelG = tl.limit;
    if (vc_.accelFactor2 > 0.8) accelMark_ = 'S';
  }
  const double ri = tm.r[i];
  const double vcorner = CornerSpeedLimit(d_.gripReserve, BankAtPoint(i), vc_.liftFactor, ri, W);
  if (d_.speedMph > 0.95 * vcorner && vc_.accelFactor2 > 0.8) cornerMark_ = 'S';
  const double vroll = RolloverSpeed(W, BankAtPoint(i), vc_.averageTrack, vc_.cgHeight, ri, vc_.liftFactor);
  if (d_.speedMph > 0.9 * vroll) {
    d_.accelG = 0;
    accelMark_ = 'N';
    cornerMark_ = 'R';
  }
  // Blend the acceleration toward the next turn point so it changes smoothly along the turn.
  double f;
  if (exitHalf) {
    f = 1 - (s - d_.previousDistanceFt) / ((tm.s[i] - dt_) - d_.previousDistanceFt);
  } else {
    const double ahead = tm.s[i] - (s - dn_);
    f = ahead / ((s - d_.previousDistanceFt) + ahead);
  }
  d_.accelG = d_.previousAccelG + (1 - f) * (d_.accelG - d_.previousAccelG);
  d_.radiusFt = ri;
}

// First point of the exit half beyond distance s, from the apex point on; the last point when
// there is none. The car mostly moves forward, so the search goes on from where the last one
// ended unless the car stands before where it stood then.
int LapRun::ExitPoint(double s) {
  const TurnModel& tm = *turn_;
  int j = s >= exitSearchFromFt_ ? exitSearchIndex_ : mid_;
  while (j <= tm.n && !(tm.s[j] - dt_ > s)) ++j;
  exitSearchFromFt_ = s;
  exitSearchIndex_ = j;
  return j <= tm.n ? j : tm.n;
}

// First point of the entry half from the search start to the apex beyond distance s of the
// half lap; mid + 1 when there is none.
int LapRun::EntryPoint(double s) const {
  const TurnModel& tm = *turn_;
  for (int j = std::max(searchStart_, 0); j <= mid_; ++j) {
    if (tm.s[j] > s - dn_) return j;
  }
  return mid_ + 1;
}

Flow LapRun::LiftOrBrakeForTurn() {
  const TurnModel& tm = *turn_;
  const CorneringEnvelope& env = *env_;
  const double m = transition_;
  if (braking_ && d_.distanceFt < dn_) return Flow::kNext;  // constant deceleration on the straight

  if (braking_) {
    // On the envelope into the apex. The envelope ends at the apex, so the point stays there.
    const int i = std::clamp(EntryPoint(d_.distanceFt), 2, std::max(mid_, 2));
    searchStart_ = i - 1;
    const double f = (d_.distanceFt - dn_ - tm.s[i - 1]) / (tm.s[i] - tm.s[i - 1]);
    cornerMark_ = f < 0.5 ? env.mark[i - 1] : env.mark[i];
    if (cornerMark_ != 'R' && cornerMark_ != 'S') cornerMark_ = ' ';
    d_.brakingAccelG = Lerp(env.brakingG, i, f);
    d_.accelG = d_.brakingAccelG;
    d_.speedMph = Lerp(env.speed, i, f);
    d_.lateralG = Lerp(env.lateralG, i, f);
    d_.normalLoad = Lerp(env.loadFactor, i, f);
    d_.radiusFt = Lerp(tm.r, i, f);
    return Flow::kNext;
  }

  if (d_.distanceFt <= dn_) {
    // On the straight: brake when the distance left just covers braking to the turn entry.
    double tb = (d_.speedMph - env.speed[1]) * 1.47 / 32.2 / brakingGrip_;
    if (!GuardValue(tb, 0, kStageBraking)) return Flow::kAbandoned;
    double db = d_.speedMph * 1.47 * tb - 0.5 * brakingGrip_ * 32.2 * tb * tb;
    if (!GuardValue(db, 0, kStageBraking)) return Flow::kAbandoned;
    d_.liftFraction = 1;
    if ((dn_ - d_.distanceFt) - db < m) d_.liftFraction = std::max(0.0, ((dn_ - d_.distanceFt) - db) / m);
    if (!GuardOf(kStageBraking, &Dynamics::liftFraction)) return Flow::kAbandoned;
    if (db >= dn_ - d_.distanceFt) {
      if (EventRow(kColFeet, dn_ - db) == Flow::kRestartRun) return Flow::kRestartRun;
      braking_ = true;
      d_.brakingAccelG = -brakingGrip_;
      d_.accelG = d_.brakingAccelG;
      current_[kColAccel] = d_.accelG;
      accelMark_ = 'N';
      if (!GuardOf(kStageBraking, &Dynamics::accelG, &Dynamics::brakingAccelG)) return Flow::kAbandoned;
      WriteResultsRow();
      if (AfterWrite() == Flow::kRestartRun) return Flow::kRestartRun;
      ReportSkip();
    }
    return Flow::kNext;
  }

  // In the turn entry before braking: lift as the envelope comes near, brake when it is reached.
  const int i = std::clamp(EntryPoint(d_.distanceFt), 2, std::max(mid_, 2));
  searchStart_ = i - 1;
  const double f = (d_.distanceFt - dn_ - tm.s[i - 1]) / (tm.s[i] - tm.s[i - 1]);
  const double ve = Lerp(env.speed, i, f);
  d_.liftFraction = 1;
  double te = (ve - d_.speedMph) / (brakingGrip_ * 32.2);
  if (!GuardValue(te, 0, kStageBraking)) return Flow::kAbandoned;
  if (d_.speedMph * te < m) d_.liftFraction = std::max(0.0, d_.speedMph * te / m);
  if (!GuardOf(kStageBraking, &Dynamics::liftFraction)) return Flow::kAbandoned;
  if (ve > d_.speedMph) return Flow::kNext;
  d_.speedMph = ve;
  d_.brakingAccelG = Lerp(env.brakingG, i, f);
  if (!GuardOf(kStageBraking, &Dynamics::speedMph, &Dynamics::brakingAccelG)) return Flow::kAbandoned;
  if (EventRow(kColFeet, d_.distanceFt) == Flow::kRestartRun) return Flow::kRestartRun;
  braking_ = true;
  d_.accelG = d_.brakingAccelG;
  current_[kColAccel] = d_.accelG;
  accelMark_ = 'N';
  d_.throttlePct = 0;
  current_[kColThrottle] = 0;
  WriteResultsRow();
  if (AfterWrite() == Flow::kRestartRun) return Flow::kRestartRun;
  ReportSkip();
  return Flow::kNext;
}

void LapRun::FillBuffer() {
  current_[kColGear] = kGear;
  current_[kColTime] = d_.timeS;
  current_[kColFeet] = d_.distanceFt;
  current_[kColMph] = d_.speedMph;
  current_[kColAccel] = d_.accelG;
  current_[kColThrottle] = d_.throttlePct;
  current_[kColRpm] = d_.engineRpm;
  current_[kColTurn] = TurnCode();
  current_[kColRadius] = d_.radiusFt;
  current_[kColSpare] = 0;
}

void LapRun::InterpolateRow(int column, double target) {
  const double span = current_[column] - previous_[column];
  const double f = span == 0 ? 1.0 : (target - previous_[column]) / span;
  for (int c = 1; c < kLapResultColumns; ++c) current_[c] = previous_[c] + (current_[c] - previous_[c]) * f;
}

Flow LapRun::EventRow(int column, double target) {
  InterpolateRow(column, target);
  // A row that would fall before the last written one (rounded to the hundredth shown) is left out.
  const double tw = FloorToInt(100 * current_[kColTime] + 0.5) / 100.0 + 0.005;
  if (BeforeLastWrittenTime(tw)) return Flow::kNext;
  for (int c = 1; c < kLapResultColumns; ++c) {
    if (!Usable(current_[c])) current_[c] = previous_[c];
  }
  WriteResultsRow();
  if (AfterWrite() == Flow::kRestartRun) return Flow::kRestartRun;
  // Stepping goes on from the reported point.
  d_.timeS = current_[kColTime];
  d_.distanceFt = current_[kColFeet];
  d_.speedMph = current_[kColMph];
  d_.accelG = current_[kColAccel];
  d_.throttlePct = current_[kColThrottle];
  d_.engineRpm = current_[kColRpm];
  d_.normalLoad = current_[kColDownForce];
  d_.lateralG = current_[kColCornerGs];
  return Flow::kNext;
}

bool LapRun::BeforeLastWrittenTime(double seconds) const {
  // The time shown in the last written row lies within half a hundredth of the time it was
  // written from; only a time that close needs the shown text itself.
  constexpr double kShownWithin = 0.006;
  const double written = lastWrittenTimeS_;
  if (std::fabs(written) < 1e9) {
    if (seconds < written - kShownWithin) return true;
    if (seconds >= written + kShownWithin) return false;
  }
  return seconds < results_.ShownValue(lastWritten_, kColTime);
}

void LapRun::ReportSkip() {
  if (std::fabs(d_.timeS - (d_.lastReportTimeS + interval_)) < 0.02)
    d_.lastReportTimeS = d_.lastReportTimeS + interval_;
}

void LapRun::WriteResultsRow() {
  results_.SetRow(rowIndex_, ResultRowNumbers{current_, vc_.weight, braking_, accelMark_, cornerMark_});
  lastWritten_ = rowIndex_;
  lastWrittenTimeS_ = current_[kColTime];
  ++rowIndex_;
  if (search_.Running()) {
    // A search reads only the lap time and RPMs: when the table is full, the last row keeps
    // being overwritten.
    if (rowIndex_ > kLastTableRow) {
      rowIndex_ = kLastTableRow;
      results_.lastResultRow = kLastTableRow;
    }
    return;
  }
  if (rowIndex_ <= kLastRunRow) return;
  int& state = lap_.tableOverflowState;
  // Index 0 of "Show Data" is the longest interval: from there nothing longer is left.
  const bool longerLeft = specs_.PickIndex(kDataOutput) > 0;
  if (state == kOverflowRestarted) {
    state = longerLeft ? kOverflowRestart : kOverflowKeepLast;
  } else if (state == kOverflowAsk) {
    if (!longerLeft) {
      state = kOverflowKeepLast;
    } else if (Automatic()) {
      state = kOverflowRestart;  // nobody to ask: the recommended answer
      return;
    } else if (ctx_.dialogs.Ask(kTableFullTitle, TableFullText(), Buttons::YesNo, Answer::Yes,
                                Icon::Question) == Answer::Yes) {
      state = kOverflowRestart;
      return;
    } else {
      state = kOverflowKeepLast;
    }
  }
  rowIndex_ = kLastRunRow;
  results_.lastResultRow = kLastRunRow;
}

bool LapRun::Guard(int stage) {
  // One sum tells whether anything went non-finite; only then are the values looked at.
  double sum = 0;
  for (auto member : kDynamicsMembers) sum += d_.*member;
  for (double x : current_) sum += x;
  if (std::isfinite(sum)) return true;
  bool bad = false;
  for (auto member : kDynamicsMembers) {
    if (!Usable(d_.*member)) {
      bad = true;
      // The failing statement is skipped: the value stays what it was.
      d_.*member = snapshot_.*member;
    }
  }
  for (int c = 0; c < kLapResultColumns; ++c) {
    if (!Usable(current_[c])) {
      bad = true;
      current_[c] = previous_[c];
    }
  }
  if (!bad) return true;
  return RaiseError(stage);
}

bool LapRun::GuardValue(double& value, double fallback, int stage) {
  if (Usable(value)) return true;
  value = fallback;
  return RaiseError(stage);
}

bool LapRun::GuardArray(float* values, int count, int stage) {
  bool bad = false;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) {
      values[i] = 0;
      bad = true;
    }
  }
  return bad ? RaiseError(stage) : true;
}

bool LapRun::RaiseError(int stage) {
  const int number = std::fetestexcept(FE_DIVBYZERO) ? 11 : 6;
  std::feclearexcept(FE_ALL_EXCEPT);
  // Once the person chose to go on past a statement, the same statement does not ask again
  // in this run.
  const size_t slot = static_cast<size_t>(stage / 10) % passedStages_.size();
  if (passedStages_[slot]) return true;
  const std::string text = RunErrorText(number, stage);
  if (Automatic()) {
    passedStages_[slot] = true;
    ctx_.sim.inputChecks.collectedText += kBlankLine + text;
    return true;
  }
  if (ctx_.dialogs.Ask(kRunErrorTitle, text, Buttons::YesNo, Answer::No, Icon::Critical) == Answer::Yes) {
    passedStages_[slot] = true;
    return true;
  }
  lap_.stopReason = text;
  return false;
}

Flow LapRun::Abandon(const char* text) {
  lap_.stopReason = text;
  if (Automatic()) {
    InputCheckMemory& memory = ctx_.sim.inputChecks;
    memory.collectedText += kBlankLine + std::string(text);
    WriteAutomaticResultsFile(
        ctx_.folder, AutomaticStopLines(specs_.DisplayName(kKindVehicle), memory.collectedText, text));
  } else {
    ctx_.dialogs.Message(kCalculationStoppedTitle, text, Icon::Warning);
  }
  return Flow::kAbandoned;
}

void LapRun::RunEnd() {
  if (results_.lastResultRow == 0) results_.lastResultRow = rowIndex_ - 1;
  if (ctx_.listener) ctx_.listener->CloseAnalysisReport();
  if (search_.Running()) return;
  const int last = results_.lastResultRow;
  if (last < 0) return;
  if (Automatic()) {
    AutomaticRunSummary run;
    run.highestCurveRpm = highestRpm_;
    run.apexRpmCell = results_.Cell(0, kColRpm);
    run.lastRowTime = results_.ShownValue(last, kColTime);
    run.lastRowFeet = results_.ShownValue(last, kColFeet);
    run.infieldWidthText = specs_.Text(kTrackInfieldWidth);
    run.bankingText = specs_.Text(kTrackBanking);
    run.vehicleName = specs_.DisplayName(kKindVehicle);
    run.errorText = ctx_.sim.inputChecks.collectedText;
    WriteAutomaticResultsFile(ctx_.folder, AutomaticResultsLines(run));
    return;
  }
  if (!ctx_.listener) return;
  double highest = -10000;
  for (int r = 0; r <= last; ++r) highest = std::max(highest, results_.ShownValue(r, kColRpm));
  const LapSummary summary = SummarizeLap(results_);
  HistoryTest test;
  test.vehicleName = specs_.DisplayName(kKindVehicle);
  test.highestRpm = FormatNumber(highest, "#####0");
  test.lowestRpm = results_.Cell(0, kColRpm);
  test.lapTime = summary.lapTimeText;
  test.lapLength = summary.lapDistanceText;
  test.infield = specs_.Text(kTrackInfieldWidth);
  test.banking = specs_.Text(kTrackBanking);
  test.averageMph = summary.averageMphText;
  test.when = ctx_.clock.Now();
  ctx_.listener->LapRunEnded(test);
}

}  // namespace

double ReportInterval(const LapContext& ctx) {
  LapState& lap = ctx.lap;
  if (!lap.reportIntervalsRead) {
    lap.reportIntervalsRead = true;
    lap.reportIntervals.clear();
    if (auto items = ReadComboFile(ctx.folder, kDataOutput)) {
      for (const std::string& item : *items) lap.reportIntervals.push_back(NumericValue(item));
    }
  }
  const int index = ctx.specs.PickIndex(kDataOutput);
  double seconds = 0;
  if (index >= 0 && index < static_cast<int>(lap.reportIntervals.size()))
    seconds = lap.reportIntervals[index];
  if (!(seconds > 0) || !Usable(seconds)) seconds = kDefaultReportInterval;
  // Rows closer than one time step would hold the car at the reported point.
  return std::max(seconds, kTimeStep);
}

int RunLapSimulation(LapContext& ctx) {
  LapRun run(ctx, false);
  return run.Run();
}

std::string RunErrorText(int errorNumber, int stage) {
  return "ERR=" + std::to_string(errorNumber) + "  ERL=" + std::to_string(stage) + kBlankLine +
         "Select Yes to try to continue calculating performance, No to abort the calculation." + kBlankLine +
         "Once an error is encountered, the performance calculations are probably not accurate.  Therefore it is "
         "recommended that you abort this calculation by answering No." +
         kBlankLine +
         "Errors are possible with unusual combinations of specs, usually with very bad tire traction, very loose "
         "converters compared to the engine power curve, mis-matching shift RPMs to the engine's power band, etc.  "
         "Check all input specs or undo your latest changes in Vehicle specs to discover the 'problem spec'.";
}

std::string TableFullText() {
  return std::string(
             "The program has produced more data than will fit in the table.  You can continue with the "
             "calculations, but graphs and other analysis may produce eratic results.") +
         kBlankLine +
         "Should the calculations start again with the 'Results Reporting Interval' increased to a larger value "
         "(recommend Yes)?";
}

CalculationOutcome CalculatePerformance(LapContext& ctx) {
  CalculationOutcome out;
  SpecStore& specs = ctx.specs;
  LapState& lap = ctx.lap;
  SimState& sim = ctx.sim;

  sim.air = ComputeAirConditions(specs);
  // A build that moved a repeated RPM in the table is built again by the run from the table as
  // it is now, as the run always reads the table it finds.
  bool tableChanged = false;
  sim.torqueCurve = sim.torqueCurveCache.Build(specs.powerCurve, sim.air.powerCorrectionFactor, tableChanged);
  const InputCheckEnvironment env{ctx.dialogs, ctx.folder, ctx.startMode == StartMode::kEngineAutomatic,
                                  specs.DisplayName(kKindVehicle)};
  const InputCheckOutcome checks = CheckCalculationInputs(specs, sim.torqueCurve.peakHp,
                                                          sim.torqueCurve.rpmAtPeakHp, sim.inputChecks, env);
  out.acceptedWarnings = checks.acceptedWarnings;
  if (checks.abort) {
    out.status = CalculationStatus::kRefused;
    out.problem = checks.problem;
    out.lastResultRow = lap.results.lastResultRow;
    return out;
  }

  const bool searching = lap.search.Running();
  if (ctx.view) ctx.view->CalculationStarted(!searching && specs.fileKind == kKindVehicle);
  ctx.progress.Begin(searching ? lap.search.progressExplanation : std::string());

  lap.tableOverflowState = kOverflowAsk;
  LapRun run(ctx, !tableChanged);
  out.lastResultRow = run.Run();
  out.status = out.lastResultRow >= 0 ? CalculationStatus::kOk : CalculationStatus::kAbandoned;
  if (out.status == CalculationStatus::kAbandoned) out.message = lap.stopReason;

  if (searching || specs.fileKind != kKindVehicle) return out;
  ctx.progress.End();
  if (IsAutomatic(ctx.startMode)) return out;
  if (ctx.view) {
    if (out.lastResultRow == -1) {
      ctx.view->CalculationAbandoned();
    } else {
      ctx.view->ShowResults();
    }
  }
  return out;
}

}  // namespace ovw
