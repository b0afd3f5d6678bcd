/*
 * Loads in three steps: the file is read into a local result, the model takes it over, then the
 * user hears about it. A failed read returns before the model is touched.
 */
#include "editor/ListLoading.h"

#include "editor/ControlCharacters.h"
#include "editor/Reports.h"
#include "model/ListFile.h"

#include <string>

namespace pkw {

ListLoad LoadList(Model& model, int n, const Environment& env, Messages& messages,
                  const std::function<void()>& refreshView) {
    const std::string path = ListFilePath(env.ProgramDir, n);
    ListReadResult read = ReadOfferList(path, model.List.Settings);
    if (read.outcome != ListReadResult::Outcome::Loaded) {
        return {read.outcome, read.error};
    }
    model.List = std::move(read.list);
    // Copied after the move, so both lists are equal at this point; only `read.list` was moved
    // from, and `read.problem` is still good below.
    model.StoredList = model.List;
    model.FileReadInPart = !read.problem.empty();
    model.CurrentList = n;
    refreshView();
    if (!read.problem.empty()) {
        ReportListProblem(messages, path, n, read.problem);
    }
    ReportControlCharacters(messages, model.List, n);
    ReportFilesTheClientCannotName(messages, model.List, env, n);
    return {};
}

} // namespace pkw
